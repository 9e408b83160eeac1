/*
 * Ties the engine's view to the life of the Win32 window: OnWindowCreated() builds it and
 * OnWindowDestroyed() drops it. In between, the engine sees each message first, and the window
 * handles only what the engine leaves. Outside that span engine_ is null, so the message code
 * checks it before use.
 */
#include "host_window.h"

#include "engine/plugin_names.h"
#include "frame_flags.h"
#include "startup/command_line.h"
#include "startup/host_constants.h"

namespace host::win32 {

namespace {

// Counted in UTF-16 units: 8192 units, or 16384 bytes of message data.
constexpr std::size_t kMaxLinkLength = 8 * 1024;

}  // namespace

void RegisterAllPlugins(EngineView& engine) {
  for (std::string_view name : kPluginRegistrarNames) engine.registerPlugin(name);
}

HostWindow::HostWindow(const EngineBundle& bundle, EngineViewFactory engineFactory)
    : bundle_(bundle), engineFactory_(std::move(engineFactory)) {}

HostWindow::~HostWindow() { engine_.reset(); }

bool HostWindow::open(std::u16string_view title, Point origin, Size size) {
  // wchar_t is 16 bits wide on Windows, so each unit is copied unchanged.
  const std::wstring text(title.begin(), title.end());
  return Open(text, POINT{origin.x, origin.y}, SIZE{size.width, size.height});
}

bool HostWindow::OnWindowCreated() {
  if (!Win32Window::OnWindowCreated()) return false;
  const RECT frame = ClientRect();
  engine_ = engineFactory_(frame.right - frame.left, frame.bottom - frame.top, bundle_);
  if (!engine_ || !engine_->window()) return false;
  RegisterAllPlugins(*engine_);
  AttachContent(engine_->window());
  // The flag is read when the frame arrives, not here, so a change made before then still counts.
  // The callback is set before the redraw is forced so that this frame triggers it.
  engine_->setNextFrameCallback([this] {
    if (!(windowFrameFlags() & kFrameHiddenAtStartup)) ShowNormal();
  });
  engine_->forceRedraw();
  return true;
}

void HostWindow::OnWindowDestroyed() {
  engine_.reset();
  Win32Window::OnWindowDestroyed();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (engine_) {
    if (std::optional<LRESULT> result = engine_->handleTopLevelMessage(window, message, wparam, lparam)) return *result;
  }
  switch (message) {
    case WM_FONTCHANGE:
      if (engine_) engine_->reloadSystemFonts();
      // Leaves the switch without returning, so the base class handles the message too.
      break;
    case WM_COPYDATA: {
      // Any program on the desktop can send this: only a bounded, well-formed link passes.
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
      // An odd byte count would end in half a UTF-16 unit; 16384 bytes still pass, 16386 do not.
      if (!engine_ || !data || data->dwData != kAppLinkCopyData || data->cbData % sizeof(char16_t) != 0 ||
          data->cbData > kMaxLinkLength * sizeof(char16_t)) {
        return FALSE;
      }
      const std::string link =
          WideToUtf8(std::u16string_view(static_cast<const char16_t*>(data->lpData), data->cbData / sizeof(char16_t)));
      if (link.empty()) return FALSE;
      engine_->deliverAppLink(link);
      return TRUE;
    }
    default:
      break;
  }
  return Win32Window::HandleMessage(window, message, wparam, lparam);
}

}  // namespace host::win32
