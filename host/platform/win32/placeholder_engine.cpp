/*
 * Creates a bare window in the engine's place and reports a first frame through the message queue.
 * The constructor stores this in the window's user data, windowProc reads it back for each
 * message, and forceRedraw posts the private message that makes windowProc run the stored
 * callback. The callback therefore runs only once the window's thread dispatches messages.
 */
#include "placeholder_engine.h"

#include <utility>

namespace host::win32 {

namespace {

constexpr wchar_t kViewClass[] = L"MORVIK_PLACEHOLDER_VIEW";
constexpr UINT kDrawFrame = WM_APP + 1;

void registerViewClass(WNDPROC procedure) {
  WNDCLASSW viewClass{};
  viewClass.lpfnWndProc = procedure;
  viewClass.hInstance = GetModuleHandleW(nullptr);
  viewClass.lpszClassName = kViewClass;
  viewClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&viewClass);  // fails harmlessly when already registered
}

}  // namespace

PlaceholderEngine::PlaceholderEngine(int width, int height) {
  registerViewClass(&PlaceholderEngine::windowProc);
  // A top-level window until the host window makes itself its parent.
  window_ = CreateWindowExW(0, kViewClass, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // Messages sent during CreateWindowExW come before this line, so windowProc finds null and
  // leaves them to the default handling.
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PlaceholderEngine::~PlaceholderEngine() {
  if (window_) {
    // Cleared first, because DestroyWindow sends further messages to windowProc.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

std::unique_ptr<EngineView> PlaceholderEngine::create(int width, int height, const EngineBundle&) {
  auto engine = std::make_unique<PlaceholderEngine>(width, height);
  if (!engine->window()) return nullptr;
  return engine;
}

void PlaceholderEngine::forceRedraw() { PostMessageW(window_, kDrawFrame, 0, 0); }

LRESULT CALLBACK PlaceholderEngine::windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* engine = reinterpret_cast<PlaceholderEngine*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == kDrawFrame && engine) {
    // The exchange empties nextFrame_ before the call, so a callback runs once and may itself set
    // the next one.
    if (auto callback = std::exchange(engine->nextFrame_, nullptr)) callback();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace host::win32
