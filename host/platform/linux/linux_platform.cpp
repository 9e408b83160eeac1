/*
 * Carries out the host's start-up and lock-down calls with Qt. A window reference is either a cast
 * QQuickWindow pointer or kRunningInstance, which stands for a window in another process; the
 * state, show, raise and activate calls branch on it and either send a request over the instance
 * channel or act on the window directly. The lock-down calls build on one another: placeTopmost()
 * records the window that applyFullScreenMode() later covers the screen with, so it has to run
 * first.
 */
#include "linux_platform.h"

#include "engine/plugins/app_links_plugin.h"
#include "engine/window_frame_api.h"
#include "engine/window_frame_kit.h"
#include "exam_screen_lock.h"
#include "linux_host_window.h"
#include "startup/host_constants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// The length is passed because a string view need not end in a null.
QString toQString(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

// Drops the program name, which is the first argument; removeFirst() must not be called on an
// empty list.
QStringList launchArguments() {
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  return arguments;
}

}  // namespace

LinuxPlatform::LinuxPlatform() = default;

LinuxPlatform::~LinuxPlatform() = default;

// Only a cast, with no check: 0 becomes null, which callers test for, while kRunningInstance would
// become a pointer to address 1 and must be handled before.
QQuickWindow* LinuxPlatform::own(host::WindowRef window) { return reinterpret_cast<QQuickWindow*>(window); }

bool LinuxPlatform::claimInstanceLock() { return instance_.claim(); }

host::WindowRef LinuxPlatform::findHostWindow() {
  return instance_.connectToHolder(toQString(host::kSearchedTitle)) ? kRunningInstance : 0;
}

void LinuxPlatform::forwardAppLink(host::WindowRef window) {
  const QString link = AppLinksPlugin::launchLink(launchArguments());
  // Base64 contains no spaces or line breaks, so the link stays a single word after the command
  // whatever characters it holds.
  if (window == kRunningInstance && !link.isEmpty()) instance_.request("link " + link.toUtf8().toBase64());
}

host::ShowState LinuxPlatform::showState(host::WindowRef window) {
  // A holder that does not answer is treated like one that sent an empty state name.
  if (window == kRunningInstance) return showStateFromName(instance_.request("state").value_or(QByteArray()));
  QQuickWindow* w = own(window);
  // Going through the name and back gives our own window the same mapping as a state that arrived
  // over the channel.
  return w ? showStateFromName(showStateName(w->windowStates())) : host::ShowState::Normal;
}

void LinuxPlatform::show(host::WindowRef window, host::ShowCommand command) {
  if (window == kRunningInstance) {
    // The command travels as its number, so Restore is sent as "show 9".
    instance_.request("show " + QByteArray::number(static_cast<int>(command)));
  } else if (QQuickWindow* w = own(window)) {
    showOwn(w, command);
  }
}

void LinuxPlatform::showOwn(QQuickWindow* window, host::ShowCommand command) {
  // While the window-frame kit holds our window hidden, a show command only sets its state.
  const bool held = !window->isVisible() && WindowFrameKit::instance().holdsHidden();
  // A window that is already visible never counts as held, so it gets the whole command whatever
  // the kit says.
  applyShowCommand(window, static_cast<int>(command), !held);
}

void LinuxPlatform::bringToTop(host::WindowRef window) {
  if (window == kRunningInstance) {
    instance_.request("raise");
  } else if (QQuickWindow* w = own(window)) {
    w->raise();
  }
}

void LinuxPlatform::setForeground(host::WindowRef window) {
  if (window == kRunningInstance) {
    instance_.request("activate");
  } else if (QQuickWindow* w = own(window)) {
    w->requestActivate();
  }
}

void LinuxPlatform::setAppUserModelId(std::u16string_view id) {
  // The desktop entry and the window's class name tie the windows to the application.
  QGuiApplication::setDesktopFileName(toQString(id));
}

std::optional<std::string> LinuxPlatform::appDataFolder() {
  // $XDG_DATA_HOME, else ~/.local/share.
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dataHome.isEmpty()) return std::nullopt;
  return dataHome.toStdString();
}

std::size_t LinuxPlatform::pathBufferSize() const { return PATH_MAX; }

host::FileKind LinuxPlatform::fileKind(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  // exists() follows symbolic links, so a link whose target is gone counts as Missing.
  if (!info.exists()) return host::FileKind::Missing;
  return info.isDir() ? host::FileKind::Directory : host::FileKind::File;
}

void LinuxPlatform::writeStdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Without the flush, output to a pipe or file would wait in the buffer.
  std::fflush(stdout);
}

void LinuxPlatform::configureWindowFrame(unsigned flags) { WindowFrameKit::instance().configure(flags); }

std::optional<std::vector<std::u16string>> LinuxPlatform::splitCommandLine() {
  std::vector<std::u16string> split;
  // The program name stays in as the first element, unlike in launchArguments().
  for (const QString& argument : QCoreApplication::arguments()) split.push_back(argument.toStdU16String());
  return split;
}

std::unique_ptr<host::HostWindow> LinuxPlatform::createHostWindow(const host::EngineBundle& bundle) {
  // The window keeps a reference to instance_, so it must not outlive this platform object.
  return std::make_unique<LinuxHostWindow>(bundle, QCoreApplication::applicationDirPath(), instance_);
}

host::Size LinuxPlatform::primaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width(), screen->size().height()};
}

int LinuxPlatform::runMessageLoop() { return QCoreApplication::exec(); }

void LinuxPlatform::installKeyHook(host::KeyHook hook) {
  // The lock-down begins with its first hook, before the app starts: the app finds it pending
  // (and waits for its outcome) rather than missing.
  WindowFrameKit::instance().setLockDownState(WINDOW_FRAME_LOCK_PENDING);
  keyFilter_.install(hook);
}

void LinuxPlatform::removeKeyHook(host::KeyHook hook) { keyFilter_.remove(hook); }

void LinuxPlatform::clearOverlappedStyle(host::WindowRef window) {
  if (QQuickWindow* w = own(window)) w->setFlag(Qt::FramelessWindowHint);
}

host::DisplayMode LinuxPlatform::readDisplayMode(host::WindowRef window) {
  QQuickWindow* w = own(window);
  const QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  // Qt gives the screen size in logical pixels: 1280 x 720 at ratio 1.5 becomes 1920 x 1080. The
  // refresh rate is rounded, so 59.94 Hz is reported as 60.
  const QSize pixels = screen->size() * screen->devicePixelRatio();
  return {pixels.width(), pixels.height(), screen->depth(), int(std::lround(screen->refreshRate()))};
}

void LinuxPlatform::setExamExtendedStyle(host::WindowRef window) {
  if (QQuickWindow* w = own(window)) w->setFlag(Qt::WindowStaysOnTopHint);
}

void LinuxPlatform::setExamStyle(host::WindowRef window) {
  if (QQuickWindow* w = own(window)) {
    // setFlags() replaces the whole set, so the frameless and topmost hints are named again here
    // even if earlier calls set them.
    w->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    showOwn(w, host::ShowCommand::Show);
  }
}

void LinuxPlatform::placeTopmost(host::WindowRef window, host::Size size) {
  QQuickWindow* w = own(window);
  if (!w) return;
  // The reverse of readDisplayMode(): the size comes in device pixels and setGeometry() takes
  // logical ones, so 1920 at ratio 1.5 becomes 1280. Fractions are cut off.
  const qreal ratio = w->screen() ? w->screen()->devicePixelRatio() : 1.0;
  w->setGeometry(0, 0, int(size.width / ratio), int(size.height / ratio));
  showOwn(w, host::ShowCommand::Show);
  w->raise();
  // Kept for applyFullScreenMode(), which is given no window. The pointer is not owned, so the
  // window must still exist when that runs.
  lockedWindow_ = w;
  WindowFrameKit::instance().setLocked(true);
}

void LinuxPlatform::applyFullScreenMode(const host::DisplayMode&) {
  // The mode is the desktop's own, so the screen stays as it is; the window covers it.
  if (!lockedWindow_) return;
  // Adds full screen to the states already set instead of replacing them.
  lockedWindow_->setWindowStates(lockedWindow_->windowStates() | Qt::WindowFullScreen);
  // Lives with the window, which lives as long as exam mode.
  new ExamScreenLock(lockedWindow_);
}
