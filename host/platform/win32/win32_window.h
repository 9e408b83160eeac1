#pragma once
// A plain Win32 top-level window: registers the host window class, creates the window at a
// logical size scaled for its monitor's DPI, routes its messages to HandleMessage, keeps one
// child (the engine's view) filling its client area and follows the system's light or dark
// setting for its title bar.

#include <windows.h>

#include <string_view>

namespace host::win32 {

class Win32Window {
 public:
  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Drops any window this object had, then creates a hidden one; false when creation or
  // OnWindowCreated fails. Origin and size are logical pixels.
  bool Open(std::wstring_view title, POINT origin, SIZE size);
  void Teardown();
  void AttachContent(HWND content);
  void SetQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
  void ShowNormal();
  HWND Handle() const { return window_; }
  RECT ClientRect() const;

  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static int LiveCount();
  static bool ClassRegistered();

 protected:
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  virtual bool OnWindowCreated() { return true; }
  virtual void OnWindowDestroyed() {}

 private:
  bool quitWhenClosed_ = false;
  HWND window_ = nullptr;
  HWND child_ = nullptr;
};

// Dark title bar when the system's "AppsUseLightTheme" is 0; untouched when it cannot be read.
void ApplySystemTheme(HWND window);

}  // namespace host::win32
