/*
 * Keeps the frame state of one window for the whole process and serves both C++ callers and the
 * exported C table from it. The custom-frame flag is applied as the window is attached, so
 * configure() has to come before attach(). Readiness and the lock-down decision each have a queue:
 * a callback that comes early waits there, a late one runs at once. Without a window the
 * operations do nothing, and a locked window also ignores requests to move, resize, minimize or
 * restore it.
 */
#include "window_frame_kit.h"

#include "startup/host_constants.h"
#include "window_frame_api.h"

#include <QScreen>

WindowFrameKit& WindowFrameKit::instance() {
  // Built on first use, so the static initializer in main.cpp can configure it before main() runs.
  static WindowFrameKit kit;
  return kit;
}

bool WindowFrameKit::holdsHidden() const { return flags_ & host::kFrameHiddenAtStartup; }

void WindowFrameKit::attach(QQuickWindow* window) {
  window_ = window;
  // Readiness belongs to the attached window and starts over here; callbacks still queued stay for
  // it.
  ready_ = false;
  if (window && (flags_ & host::kFrameCustom)) window->setFlag(Qt::FramelessWindowHint);
}

void WindowFrameKit::viewReady() {
  if (!window_ || ready_) return;
  if (holdsHidden()) {
    // Qt draws nothing for a hidden window, so a window held hidden is ready once its content is
    // built; the app library shows it.
    markReady();
    return;
  }
  if (window_->isVisible()) {
    markReady();
    return;
  }
  // Connected before the window is shown, so its first swap cannot be missed. With window_ as
  // context, the lambda runs on the window's thread even if a render thread swaps the frame.
  QObject::connect(
      window_, &QQuickWindow::frameSwapped, window_, [this] { markReady(); }, Qt::SingleShotConnection);
  window_->setVisible(true);
}

void WindowFrameKit::markReady() {
  if (ready_) return;
  ready_ = true;
  std::vector<std::function<void()>> callbacks;
  // Emptied before the calls, so a callback that registers another does not alter the vector being
  // walked.
  callbacks.swap(readyCallbacks_);
  for (auto& callback : callbacks) callback();
}

void WindowFrameKit::whenReady(std::function<void()> callback) {
  if (ready_) {
    callback();
  } else {
    readyCallbacks_.push_back(std::move(callback));
  }
}

void WindowFrameKit::setLockDownState(int state) {
  lockDown_ = state;
  if (state == WINDOW_FRAME_LOCK_PENDING) return;
  // Any state but pending releases the queue, and each queued callback runs once: a later change
  // from held to refused does not call it again.
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(lockDownCallbacks_);
  for (auto& callback : callbacks) callback();
}

void WindowFrameKit::whenLockDownDecided(std::function<void()> callback) {
  if (lockDown_ == WINDOW_FRAME_LOCK_PENDING)
    lockDownCallbacks_.push_back(std::move(callback));
  else
    callback();
}

void WindowFrameKit::show() {
  if (window_) window_->setVisible(true);
}

void WindowFrameKit::hide() {
  if (window_) window_->setVisible(false);
}

void WindowFrameKit::minimize() {
  if (window_ && !locked_) window_->setWindowStates(window_->windowStates() | Qt::WindowMinimized);
}

void WindowFrameKit::maximize() {
  // Or-ed in, so a full-screen window stays full screen.
  if (window_) window_->setWindowStates((window_->windowStates() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void WindowFrameKit::restore() {
  if (window_ && !locked_)
    window_->setWindowStates(window_->windowStates() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void WindowFrameKit::close() {
  if (window_) window_->close();
}

bool WindowFrameKit::isMaximized() const { return window_ && (window_->windowStates() & Qt::WindowMaximized); }

bool WindowFrameKit::isVisible() const { return window_ && window_->isVisible(); }

void WindowFrameKit::setSize(int width, int height) {
  if (window_ && !locked_) window_->resize(width, height);
}

void WindowFrameKit::setMinimumSize(int width, int height) {
  if (window_ && !locked_) window_->setMinimumSize(QSize(width, height));
}

void WindowFrameKit::setPosition(int x, int y) {
  if (window_ && !locked_) window_->setPosition(x, y);
}

void WindowFrameKit::center() {
  if (!window_ || locked_ || !window_->screen()) return;
  // Works on the outer frame: 800x600 on an available area of 1920x1040 at 0,0 lands at 560,220.
  QRect frame = window_->frameGeometry();
  frame.moveCenter(window_->screen()->availableGeometry().center());
  window_->setFramePosition(frame.topLeft());
}

void WindowFrameKit::startDrag() {
  if (window_ && !locked_) window_->startSystemMove();
}

namespace {

WindowFrameKit& kit() { return WindowFrameKit::instance(); }

}  // namespace

extern "C" {

// The entries are positional and must keep the field order of WindowFrameFunctions. A callback's
// context has to stay valid until the callback has run.
Q_DECL_EXPORT WindowFrameFunctions WindowFrameApi = {
    2,
    [] { return kit().flags(); },
    [] { return int(kit().isReady()); },
    [](WindowFrameReadyCallback callback, void* context) { kit().whenReady([=] { callback(context); }); },
    [] { kit().show(); },
    [] { kit().hide(); },
    [] { kit().minimize(); },
    [] { kit().maximize(); },
    [] { kit().restore(); },
    [] { kit().close(); },
    [] { return int(kit().isMaximized()); },
    [] { return int(kit().isVisible()); },
    [](int width, int height) { kit().setSize(width, height); },
    [](int width, int height) { kit().setMinimumSize(width, height); },
    [](int x, int y) { kit().setPosition(x, y); },
    [] { kit().center(); },
    [] { kit().startDrag(); },
    [] { return kit().lockDownState(); },
    [](WindowFrameReadyCallback callback, void* context) { kit().whenLockDownDecided([=] { callback(context); }); },
};
}
