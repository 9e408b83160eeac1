/*
 * Holds back a window's close while the navigator has leave guards. The first close event is
 * ignored and the question runs as a coroutine; a yes sets a one-time pass and closes the window
 * again, and that second event goes through.
 */
#include "window_close_guard.h"

#include <QEvent>

namespace morvik {

void WindowCloseGuard::setWindow(QWindow* window) {
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window_) window_->installEventFilter(this);
  emit windowChanged();
}

bool WindowCloseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close || watched != window_ || !navigator_) return false;
  // The pass is used up before the guards are looked at, so it never carries over to a later
  // close.
  if (std::exchange(allowed_, false) || !navigator_->hasLeaveGuards()) return false;
  event->ignore();
  askThenClose(this);
  return true;
}

QCoro::Task<> WindowCloseGuard::askThenClose(QPointer<WindowCloseGuard> self) {
  const bool allowed = co_await self->navigator_->mayLeaveAll();
  // The guard or its window may have been destroyed while the question was open.
  if (!self || !allowed || !self->window_) co_return;
  self->allowed_ = true;
  // Outside the question's own turn: the prompt's closing is done by then.
  QMetaObject::invokeMethod(self->window_.data(), &QWindow::close, Qt::QueuedConnection);
}

}  // namespace morvik

#include "moc_window_close_guard.cpp"
