// Morvik on Windows: the host's start-up over the Win32 platform.

#include "frame_flags.h"
#include "placeholder_engine.h"
#include "scheme_registry.h"
#include "startup/host_constants.h"
#include "startup/host_startup.h"
#include "win32_platform.h"

namespace {

// Before wWinMain: the window-frame kit draws a custom frame and holds the window hidden.
const bool kFrameConfigured = [] {
  host::win32::windowFrameFlags() = host::kFrameCustom | host::kFrameHiddenAtStartup;
  return true;
}();

// The app library registers the nuvra:// scheme as it starts; until it runs on Windows, the
// host does so as it starts the placeholder in its place. A failure leaves the scheme
// unregistered and shows nothing.
std::unique_ptr<host::win32::EngineView> startEngine(int width, int height, const host::EngineBundle& bundle) {
  host::win32::CurrentUserRegistry registry;
  if (!host::win32::registerNuvraScheme(registry, host::win32::runningExecutable()))
    OutputDebugStringW(L"Morvik: the nuvra:// scheme is not registered\n");
  return host::win32::PlaceholderEngine::create(width, height, bundle);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  host::win32::Win32Platform platform(&startEngine);
  return host::runHost(platform);
}
