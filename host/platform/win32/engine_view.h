#pragma once
// What the Windows host window needs of the UI engine's view: its child window, the first look
// at top-level messages, font reloads, a next-frame callback, plugin registrars and the link
// hand-over of the app-links plugin.

#include "engine/engine_bundle.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host::win32 {

class EngineView {
 public:
  virtual ~EngineView() = default;

  virtual HWND window() const = 0;
  // The engine's answer when it handles the message itself.
  virtual std::optional<LRESULT> handleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual void reloadSystemFonts() = 0;
  virtual void setNextFrameCallback(std::function<void()> callback) = 0;
  virtual void forceRedraw() = 0;
  virtual void registerPlugin(std::string_view registrarName) = 0;
  // A link handed over by a later launch, for the app's link stream.
  virtual void deliverAppLink(const std::string& link) = 0;
};

// Creates the engine and its view of the given size in device pixels; none when either fails.
using EngineViewFactory = std::function<std::unique_ptr<EngineView>(int width, int height, const EngineBundle&)>;

}  // namespace host::win32
