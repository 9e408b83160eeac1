#pragma once
// Behind the border map of the debug screen: the border's outer rings to draw (loaded when the
// map is first shown), and the test of a tapped point, timed on a monotonic clock, with its one
// marker and the message for the snack bar.

#include "austrian_border.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace morvik {

// "Dahoam ✅ (1.234ms)" inside, "Ned dahoam ❌ (12ms)" outside (whole milliseconds, cut off).
QString borderCheckMessage(bool inside, std::chrono::nanoseconds elapsed);

class BorderCheckMapController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(int ringCount READ ringCount NOTIFY ringsChanged)
  Q_PROPERTY(bool hasMarker READ hasMarker NOTIFY markerChanged)
  Q_PROPERTY(double markerLatitude READ markerLatitude NOTIFY markerChanged)
  Q_PROPERTY(double markerLongitude READ markerLongitude NOTIFY markerChanged)
  Q_PROPERTY(bool markerInside READ markerInside NOTIFY markerChanged)

 public:
  using Clock = std::function<std::chrono::nanoseconds()>;

  static constexpr int kMessageDuration = 3000;  // ms
  static inline const QColor kInside{0xFF34C759u};
  static inline const QColor kOutside{0xFFFF3B30u};

  explicit BorderCheckMapController(QObject* parent = nullptr);
  // A monotonic clock for the taps' timing.
  BorderCheckMapController(Clock clock, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override { start(); }

  bool loading() const { return loading_; }
  int ringCount() const { return int(rings_.size()); }
  const std::vector<geodata::GeoRing>& rings() const { return rings_; }
  bool hasMarker() const { return marker_.has_value(); }
  double markerLatitude() const { return marker_ ? marker_->latitude : 0; }
  double markerLongitude() const { return marker_ ? marker_->longitude : 0; }
  bool markerInside() const { return markerInside_; }

  // Loads the border's rings to draw; without border data there is nothing to wait for.
  void start();
  // Tests the point; the marker and the message follow once the border has answered.
  Q_INVOKABLE void tap(double latitude, double longitude);

 signals:
  void loadingChanged();
  void ringsChanged();
  void markerChanged();
  // Replaces the snack bar showing: the text in white on the colour, for `duration` ms.
  void snackbarRequested(const QString& text, const QColor& color, int duration);

 private:
  static QCoro::Task<> loadRings(QPointer<BorderCheckMapController> self, std::shared_ptr<geodata::AustrianBorder> border);
  static QCoro::Task<> test(QPointer<BorderCheckMapController> self, std::shared_ptr<geodata::AustrianBorder> border,
                            Clock clock, double latitude, double longitude);

  Clock clock_;
  bool started_ = false;
  bool loading_ = true;
  std::vector<geodata::GeoRing> rings_;
  std::optional<geodata::GeoPoint> marker_;
  bool markerInside_ = false;
};

}  // namespace morvik
