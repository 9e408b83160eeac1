/*
 * Creates a top-level window and ties it to its C++ object. Open passes the object through
 * CreateWindowExW, WM_NCCREATE stores it in the window's user data, and from then on
 * StaticWindowProc sends messages to the virtual HandleMessage until WM_DESTROY clears the link.
 * The objects share one window class: Open registers it when needed, and a teardown that finds no
 * live object left unregisters it.
 */
#include "win32_window.h"

#include "monitor_dpi.h"
#include "startup/dpi_scale.h"
#include "startup/host_constants.h"
#include "system_theme.h"

#include <string>

namespace host::win32 {

namespace {

// Counts Win32Window objects, not open windows: an object that was never opened counts too.
int liveCount = 0;
bool classRegistered = false;

const wchar_t* windowClassName() {
  static const std::wstring name(kHostWindowClass.begin(), kHostWindowClass.end());
  return name.c_str();
}

void registerWindowClass() {
  if (classRegistered) return;
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &Win32Window::StaticWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(101));
  windowClass.lpszClassName = windowClassName();
  RegisterClassW(&windowClass);
  classRegistered = true;
}

void unregisterWindowClass() {
  UnregisterClassW(windowClassName(), GetModuleHandleW(nullptr));
  classRegistered = false;
}

// Non-client DPI scaling exists from Windows 10 1607 on; looked up so older systems still start.
void enableNonClientDpiScaling(HWND window) {
  HMODULE user32 = LoadLibraryW(L"User32.dll");
  if (!user32) return;
  using Function = BOOL(WINAPI*)(HWND);
  if (auto enable =
          reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")))) {
    enable(window);
  }
  FreeLibrary(user32);
}

}  // namespace

Win32Window::Win32Window() { ++liveCount; }

Win32Window::~Win32Window() {
  // The count drops first, so that Teardown sees 0 for the last object and unregisters the class.
  --liveCount;
  Teardown();
}

int Win32Window::LiveCount() { return liveCount; }

bool Win32Window::ClassRegistered() { return classRegistered; }

bool Win32Window::Open(std::wstring_view title, POINT origin, SIZE size) {
  Teardown();
  registerWindowClass();
  // The unscaled origin picks the monitor. At 144 DPI the scale is 1.5, so origin 10, 10 becomes
  // 15, 15 and size 1280 x 720 becomes 1920 x 1080.
  const double scale = dpiScale(monitorDpi(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST)));
  // A string view need not end in a null, which CreateWindowExW relies on, so the title is copied.
  const std::wstring text(title);
  HWND window =
      CreateWindowExW(0, windowClassName(), text.c_str(), WS_OVERLAPPEDWINDOW, toDevicePixels(origin.x, scale),
                      toDevicePixels(origin.y, scale), toDevicePixels(size.cx, scale), toDevicePixels(size.cy, scale),
                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window) return false;
  ApplySystemTheme(window);
  return OnWindowCreated();
}

void Win32Window::Teardown() {
  // Can run more than once, and also without a window: Open tears down first, and WM_DESTROY
  // re-enters this method. Overrides must allow for that.
  OnWindowDestroyed();
  if (window_) {
    HWND window = window_;
    // Cleared before DestroyWindow, which sends WM_DESTROY before it returns: that handler calls
    // Teardown again, and the null handle keeps the nested call from destroying the window twice.
    window_ = nullptr;
    DestroyWindow(window);
  }
  if (liveCount == 0) unregisterWindowClass();
}

void Win32Window::AttachContent(HWND content) {
  child_ = content;
  // A top-level window becomes a child before it gets its parent.
  SetWindowLongPtrW(content, GWL_STYLE, (GetWindowLongPtrW(content, GWL_STYLE) & ~WS_POPUP) | WS_CHILD | WS_VISIBLE);
  SetParent(content, window_);
  const RECT frame = ClientRect();
  MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
  SetFocus(child_);
}

void Win32Window::ShowNormal() { ShowWindow(window_, SW_SHOWNORMAL); }

RECT Win32Window::ClientRect() const {
  RECT frame{};
  GetClientRect(window_, &frame);
  return frame;
}

LRESULT CALLBACK Win32Window::StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages sent before WM_NCCREATE find no object in the user data and get the default handling.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<Win32Window*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    enableNonClientDpiScaling(window);
    // CreateWindowExW has not returned yet, so the handle is stored here for handlers that run
    // during creation.
    self->window_ = window;
  } else if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    return self->HandleMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      window_ = nullptr;
      // Later messages such as WM_NCDESTROY then go to DefWindowProcW and no longer reach this
      // object.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      Teardown();
      if (quitWhenClosed_) PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      if (child_) {
        const RECT frame = ClientRect();
        MoveWindow(child_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
      }
      return 0;
    case WM_ACTIVATE:
      if (child_) SetFocus(child_);
      return 0;
    case WM_DPICHANGED: {
      // Windows passes a rectangle already sized for the new DPI, so no scaling is done here.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
      ApplySystemTheme(window);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

void ApplySystemTheme(HWND window) {
  if (const std::optional<DWORD> light = readAppsUseLightTheme()) setDarkTitleBar(window, *light == 0);
}

}  // namespace host::win32
