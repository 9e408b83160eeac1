/*
 * Holds keyboard and pointer for the exam window with X11 grabs, covers the other screens and
 * reports the outcome to the window-frame kit. The constructor either refuses at once or sets up
 * the covers and an InputGrabRetry, which calls grab() while the window is visible and refuse() at
 * the deadline. Visibility drives the attempts: showing the window starts them, hiding it marks
 * the grab as lost.
 */
#include "exam_screen_lock.h"

#include "input_grab_retry.h"
#include "window_frame_api.h"
#include "window_frame_kit.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
Q_LOGGING_CATEGORY(lcLockDown, "morvik.host.lockdown", QtInfoMsg)

// A black window over a screen the exam window does not cover.
class ScreenCover : public QRasterWindow {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::black); }
};

xcb_connection_t* x11Connection() {
  // Null unless Qt runs on its X11 platform.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

bool granted(xcb_grab_status_t status) { return status == XCB_GRAB_STATUS_SUCCESS; }

// A pointer on another X screen than the window's is not kept by the grab's confinement: the
// server moves it onto the window's screen as the grab starts, yet lets a later warp take it back.
// So it is put on the window first.
void bringPointerOnto(xcb_connection_t* connection, xcb_window_t window, QSize size) {
  xcb_query_pointer_reply_t* pointer =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr);
  // Copied out before the reply is freed; a failed query gives null and leaves the pointer where
  // it is.
  const bool elsewhere = pointer && !pointer->same_screen;
  std::free(pointer);
  if (elsewhere)
    xcb_warp_pointer(connection, XCB_NONE, window, 0, 0, 0, 0, int16_t(size.width() / 2), int16_t(size.height() / 2));
}
}  // namespace

ExamScreenLock::ExamScreenLock(QQuickWindow* window) : QObject(window), window_(window) {
  // Pending comes first, so callbacks registered from now on wait for the verdict.
  WindowFrameKit::instance().setLockDownState(WINDOW_FRAME_LOCK_PENDING);
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11Connection()) {
    refuse("the keyboard and the pointer can be held only under X11");
    return;
  }
  coverOtherScreens();
  retry_ = new InputGrabRetry([this] { return grab(); }, kRetryInterval, kGrabDeadline,
                              [this] { refuse("another program holds the keyboard or the pointer"); }, this);
  connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
    if (visible)
      retry_->start();
    else
      retry_->lost();
  });
  // visibleChanged reports only changes, so a window already on screen is started here.
  if (window->isVisible()) retry_->start();
}

// Defined here, where QWindow is a complete type, as the unique_ptrs in covers_ need to delete it.
ExamScreenLock::~ExamScreenLock() = default;

bool ExamScreenLock::grab() {
  if (!window_ || !window_->isVisible()) return false;
  xcb_connection_t* connection = x11Connection();
  const xcb_window_t window = xcb_window_t(window_->winId());
  // Qt sizes are logical and X11 counts device pixels: 1280x720 at a ratio of 1.5 is 1920x1080,
  // and the warp goes to 960,540.
  bringPointerOnto(connection, window, window_->size() * window_->devicePixelRatio());
  xcb_grab_keyboard_reply_t* keyboard = xcb_grab_keyboard_reply(
      connection, xcb_grab_keyboard(connection, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
      nullptr);
  // Kept inside the window (confine-to): the pointer reaches no other screen.
  const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                          XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
  xcb_grab_pointer_reply_t* pointer = xcb_grab_pointer_reply(
      connection,
      xcb_grab_pointer(connection, 1, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, window, XCB_NONE,
                       XCB_CURRENT_TIME),
      nullptr);
  // Both grabs must be granted. If just one is, the next attempt asks for both again, and the
  // server grants a repeated grab to the client that already holds it.
  const bool held = keyboard && granted(xcb_grab_status_t(keyboard->status)) && pointer &&
                    granted(xcb_grab_status_t(pointer->status));
  std::free(keyboard);
  std::free(pointer);
  if (held) {
    qCInfo(lcLockDown) << "the exam lock-down holds: keyboard and pointer kept for the exam window";
    // Runs the waiting callbacks before grab() returns, thus before InputGrabRetry has noted the
    // success.
    WindowFrameKit::instance().setLockDownState(WINDOW_FRAME_LOCK_HELD);
  }
  return held;
}

void ExamScreenLock::refuse(const char* why) {
  qCWarning(lcLockDown) << "the exam lock-down cannot be had:" << why;
  // One of the two grabs may have been granted alone, so both are released. Without X11 there is
  // no connection and nothing to release.
  if (xcb_connection_t* connection = x11Connection()) {
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // xcb buffers requests; the flush sends the ungrabs now.
    xcb_flush(connection);
  }
  // The covers go before the state is announced, so callbacks run with the other screens free
  // again.
  covers_.clear();
  WindowFrameKit::instance().setLockDownState(WINDOW_FRAME_LOCK_REFUSED);
}

void ExamScreenLock::coverOtherScreens() {
  const QScreen* own = window_->screen();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == own) continue;
    auto cover = std::make_unique<ScreenCover>();
    cover->setScreen(screen);
    cover->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    cover->setGeometry(screen->geometry());
    cover->showFullScreen();
    covers_.push_back(std::move(cover));
  }
}
