#pragma once
// The system's location service through Qt Positioning (geoclue2 on Linux), satellite-based,
// and the NMEA replay that stands in for it in development and tests.

#include "position_source.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>

#include <memory>

class QNmeaPositionInfoSource;

namespace morvik {

// Qt's sources have no distance filter: fixes nearer than the filter's distance to the last
// delivered one are dropped here.
class QtPositionSource : public PositionSource {
  Q_OBJECT

 public:
  // A replay delivers its fixes as they come; the system's source at the settings' interval.
  enum class Pacing { bySettings, asDelivered };

  // Without a source: the system's default one, created by configure().
  explicit QtPositionSource(QGeoPositionInfoSource* source = nullptr, Pacing pacing = Pacing::bySettings,
                            QObject* parent = nullptr);
  ~QtPositionSource() override;

  void configure(const PositionSettings& settings) override;
  void startUpdates() override;
  void stopUpdates() override;

 protected:
  // The old source goes, with what it had not delivered.
  void replaceSource(QGeoPositionInfoSource* source);

 private:
  void deliver(const QGeoPositionInfo& info);
  // Access refused or the service gone: failed(); a pause of the updates is only logged.
  void reportError(QGeoPositionInfoSource::Error error);

  QPointer<QGeoPositionInfoSource> source_;
  Pacing pacing_;
  double distanceFilterMeters_ = 0;
  std::optional<QGeoPositionInfo> lastDelivered_;
};

// The fix as the recorder reads it: accuracy from the horizontal accuracy, speed from the
// ground speed, each absent when the source did not give it.
PositionFix positionFixOf(const QGeoPositionInfo& info);

// Replays an NMEA file as a drive: one fix per tick at `fixesPerSecond`, read by Qt's NMEA
// source in real-time mode, from the file's first fix at every start. HDOP becomes an accuracy
// through the receiver's range error.
std::unique_ptr<PositionSource> makeNmeaReplayPositionSource(const QString& path, double fixesPerSecond,
                                                             QObject* parent = nullptr);

// LOGBOOK_NMEA_REPLAY names a file to replay (LOGBOOK_NMEA_REPLAY_RATE fixes a second, 1 unless
// set); else the system's service.
std::unique_ptr<PositionSource> makeSystemPositionSource();

}  // namespace morvik
