/*
 * Fetches the outer rings of the border once for drawing, and answers each tap by asking the
 * current border whether the point lies inside. Both jobs are coroutines that nobody awaits: they
 * hold the border by shared pointer and the controller by QPointer, so either may finish after the
 * controller is gone. Results are first gathered in locals and copied into the members once that
 * pointer has been checked, and the signals follow.
 */
#include "border_check_map_controller.h"

#include "intl_localizations.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBorderMap, "morvik.developer.border", QtInfoMsg)

namespace morvik {

namespace {

const QColor kNoData(0xFF757575u);

std::chrono::nanoseconds monotonicNow() {
  // Started on the first call and shared by all later ones, so two readings have the same origin
  // and their difference is a real duration.
  static const QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return std::chrono::nanoseconds(clock.nsecsElapsed());
}

}  // namespace

QString borderCheckMessage(bool inside, std::chrono::nanoseconds elapsed) {
  if (inside) {
    // Dividing as a double keeps the fraction: 1,234,000 ns gives 1.234.
    const double milliseconds = double(elapsed.count()) / 1e6;
    return u"Dahoam ✅ ("_qs + QString::number(milliseconds, 'f', 3) + u"ms)"_qs;
  }
  // duration_cast cuts towards zero, so 12,900,000 ns gives 12.
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return u"Ned dahoam ❌ ("_qs + QString::number(milliseconds) + u"ms)"_qs;
}

BorderCheckMapController::BorderCheckMapController(QObject* parent)
    : BorderCheckMapController(monotonicNow, parent) {}

BorderCheckMapController::BorderCheckMapController(Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {}

void BorderCheckMapController::start() {
  if (started_) return;
  started_ = true;
  const std::shared_ptr<geodata::AustrianBorder> border = geodata::AustrianBorder::current();
  if (!border->hasData()) {
    // The rings are still empty here, so ringsChanged is not needed.
    loading_ = false;
    emit loadingChanged();
    return;
  }
  loadRings(this, border);
}

// Static and with parameters by value: the coroutine's frame owns its copies, while a reference or
// `this` could dangle after the first suspension.
QCoro::Task<> BorderCheckMapController::loadRings(QPointer<BorderCheckMapController> self,
                                                  std::shared_ptr<geodata::AustrianBorder> border) {
  std::vector<geodata::GeoRing> rings;
  try {
    co_await border->load();
    rings = border->outerRings();
  } catch (const std::exception& error) {
    qCWarning(lcBorderMap) << "The border could not be loaded:" << error.what();
  }
  // After a failed load the rings are empty, yet both signals still go out, so the view stops
  // waiting. Both members are set before the first signal, and a slot on ringsChanged already
  // reads loading as false.
  if (!self) co_return;
  self->rings_ = std::move(rings);
  self->loading_ = false;
  emit self->ringsChanged();
  emit self->loadingChanged();
}

void BorderCheckMapController::tap(double latitude, double longitude) {
  const std::shared_ptr<geodata::AustrianBorder> border = geodata::AustrianBorder::current();
  if (!border->hasData()) {
    emit snackbarRequested(IntlLocalizations::i18n(u"Keine Grenzdaten geladen"_qs), kNoData, kMessageDuration);
    return;
  }
  test(this, border, clock_, latitude, longitude);
}

QCoro::Task<> BorderCheckMapController::test(QPointer<BorderCheckMapController> self,
                                             std::shared_ptr<geodata::AustrianBorder> border, Clock clock,
                                             double latitude, double longitude) {
  const std::chrono::nanoseconds started = clock();
  bool inside = false;
  try {
    inside = co_await border->isPointInAustria(latitude, longitude);
  } catch (const std::exception& error) {
    qCWarning(lcBorderMap) << "The border could not test the point:" << error.what();
    co_return;
  }
  // Measured before anything is shown, so the time covers the border's answer, including any wait
  // in it, but not the drawing.
  const std::chrono::nanoseconds elapsed = clock() - started;
  if (!self) co_return;
  self->marker_ = geodata::GeoPoint{latitude, longitude};
  self->markerInside_ = inside;
  emit self->markerChanged();
  emit self->snackbarRequested(borderCheckMessage(inside, elapsed), inside ? kInside : kOutside, kMessageDuration);
}

}  // namespace morvik

#include "moc_border_check_map_controller.cpp"
