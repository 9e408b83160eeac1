#pragma once
// The location service as the drive recorder uses it: configured, then a stream of fixes until
// it is stopped.

#include <QObject>

#include <optional>

namespace morvik {

// One position fix; anything the service did not report is absent.
struct PositionFix {
  std::optional<double> latitude;   // degrees
  std::optional<double> longitude;  // degrees
  std::optional<double> accuracy;   // metres
  std::optional<double> speed;      // metres per second
  std::optional<double> time;       // milliseconds since the epoch
};

// Why the service stopped delivering fixes.
enum class PositionFailure { accessDenied, unavailable };

struct PositionSettings {
  int intervalMs = 1000;
  double distanceFilterMeters = 20;
};

class PositionSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // High accuracy, the interval and the distance filter; throws when the service cannot be had.
  virtual void configure(const PositionSettings& settings) = 0;
  virtual void startUpdates() = 0;
  virtual void stopUpdates() = 0;
  // Updates while the app is in the background; the desktop keeps delivering anyway.
  virtual void setBackgroundMode(bool) {}

 signals:
  void positionUpdated(const morvik::PositionFix& fix);
  // The service stopped: no more fixes come.
  void failed(morvik::PositionFailure failure);
};

}  // namespace morvik
