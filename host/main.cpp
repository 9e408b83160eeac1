// Morvik on Linux: the host's start-up over the Linux platform.

#include "engine/window_frame_kit.h"
#include "platform/linux/linux_platform.h"
#include "startup/host_constants.h"
#include "startup/host_startup.h"

#include <QGuiApplication>

namespace {

// Before anything else the window-frame kit holds the window hidden with a custom frame; the
// normal mode lets it show itself later.
const bool kFrameConfigured = [] {
  WindowFrameKit::instance().configure(host::kFrameCustom | host::kFrameHiddenAtStartup);
  return true;
}();

}  // namespace

int main(int argc, char* argv[]) {
  // Nothing here is a widget: QApplication would load the widgets library into every start.
  QGuiApplication application(argc, argv);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  LinuxPlatform platform;
  return host::runHost(platform);
}
