/*
 * Builds the window first and the engine's view inside it second, and takes them down in the
 * opposite order, because the controller is given a raw pointer to the window.
 */
#include "linux_host_window.h"

#include "engine/window_frame_kit.h"
#include "instance_channel.h"
#include "system_theme.h"

#include <QGuiApplication>

LinuxHostWindow::LinuxHostWindow(const host::EngineBundle& bundle, const QString& programFolder,
                                 InstanceChannel& instance)
    : bundle_(bundle), programFolder_(programFolder), instance_(instance) {}

LinuxHostWindow::~LinuxHostWindow() {
  instance_.setWindow(nullptr);
  controller_.reset();  // the engine and the app library go before their window
  window_.reset();
}

bool LinuxHostWindow::open(std::u16string_view title, host::Point origin, host::Size size) {
  // On a second call the old controller must go before the next line destroys the window it points
  // to.
  controller_.reset();
  window_ = std::make_unique<QQuickWindow>();
  window_->setTitle(QString::fromUtf16(title.data(), qsizetype(title.size())));
  window_->setGeometry(origin.x, origin.y, size.width, size.height);
  followSystemTheme(window_.get());
  WindowFrameKit::instance().attach(window_.get());
  instance_.setWindow(window_.get());

  controller_ = std::make_unique<ViewController>(bundle_, programFolder_, window_.get());
  // A false return leaves window_ set, so handle() is still nonzero afterwards.
  if (!controller_->create()) return false;
  RegisterAllPlugins(controller_->plugins(), controller_->arguments());
  if (!controller_->run()) return false;
  // Set before the redraw is forced, so that the frame this causes can report the view ready.
  controller_->setNextFrameCallback([] { WindowFrameKit::instance().viewReady(); });
  controller_->forceRedraw();
  return true;
}

void LinuxHostWindow::setQuitWhenClosed(bool quit) { QGuiApplication::setQuitOnLastWindowClosed(quit); }

host::WindowRef LinuxHostWindow::handle() const { return reinterpret_cast<host::WindowRef>(window_.get()); }
