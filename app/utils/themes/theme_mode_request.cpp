#include "theme_mode_request.h"

#include "theme_mode_requests.h"

#include <QMetaObject>

namespace morvik {

ThemeModeRequest::~ThemeModeRequest() {
  if (!requestId_) return;
  // Withdrawn from the event loop: the change of look re-evaluates bindings throughout the window,
  // and the item tree this request belongs to is being torn down now.
  ThemeModeRequests& requests = ThemeModeRequests::instance();
  QMetaObject::invokeMethod(&requests, [&requests, id = requestId_] { requests.withdraw(id); }, Qt::QueuedConnection);
}

void ThemeModeRequest::setMode(const QString& mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  renew();
  emit modeChanged();
}

void ThemeModeRequest::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  renew();
  emit activeChanged();
}

void ThemeModeRequest::renew() {
  ThemeModeRequests& requests = ThemeModeRequests::instance();
  const int previous = requestId_;
  requestId_ = 0;
  const std::optional<ForcedThemeMode> forced = forcedThemeMode(mode_);
  // The new request first, so a page that only changes its look does not flash the old one.
  if (active_ && forced) requestId_ = requests.request(*forced);
  if (previous) requests.withdraw(previous);
}

}  // namespace morvik

#include "moc_theme_mode_request.cpp"
