#pragma once
// The host window on Windows: once created it starts the engine's view from the bundle,
// registers the plugins, puts the view into the window and shows the window at the engine's
// first frame (unless the window-frame kit holds it hidden). It also takes the links that later
// launches hand over.

#include "engine_view.h"
#include "platform/platform.h"
#include "win32_window.h"

namespace host::win32 {

// WM_COPYDATA tag of a handed-over launch link (UTF-16, without terminator).
inline constexpr ULONG_PTR kAppLinkCopyData = 0x4D4C4E4B;

class HostWindow : public Win32Window, public host::HostWindow {
 public:
  HostWindow(const EngineBundle& bundle, EngineViewFactory engineFactory);
  ~HostWindow() override;

  // host::HostWindow
  bool open(std::u16string_view title, Point origin, Size size) override;
  void setQuitWhenClosed(bool quit) override { SetQuitWhenClosed(quit); }
  WindowRef handle() const override { return reinterpret_cast<WindowRef>(Handle()); }

  EngineView* engine() const { return engine_.get(); }

 protected:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnWindowCreated() override;
  void OnWindowDestroyed() override;

 private:
  EngineBundle bundle_;
  EngineViewFactory engineFactory_;
  std::unique_ptr<EngineView> engine_;
};

// Registers the seventeen plugins on the engine in their fixed order.
void RegisterAllPlugins(EngineView& engine);

}  // namespace host::win32
