// Morvik on Windows: the host's start-up over the Win32 platform.

#include "frame_flags.h"
#include "placeholder_engine.h"
#include "startup/host_constants.h"
#include "startup/host_startup.h"
#include "win32_platform.h"

namespace {

// Before wWinMain: the window-frame kit draws a custom frame and holds the window hidden.
const bool kFrameConfigured = [] {
  host::win32::windowFrameFlags() = host::kFrameCustom | host::kFrameHiddenAtStartup;
  return true;
}();

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  host::win32::Win32Platform platform(&host::win32::PlaceholderEngine::create);
  return host::runHost(platform);
}
