#pragma once
// The window set-up that runs once the first frame is drawn: minimum and initial size,
// centred, maximised on an exam station, then shown.

#include <functional>
#include <memory>

namespace morvik {

// The window operations of the window-frame kit that the set-up uses (the views' caption
// buttons use WindowFrame of the shared widgets).
class WindowSetupFrame {
 public:
  virtual ~WindowSetupFrame() = default;
  virtual void whenReady(std::function<void()> callback) = 0;
  virtual void setMinimumSize(int width, int height) = 0;
  virtual void setSize(int width, int height) = 0;
  virtual void center() = 0;
  virtual void maximize() = 0;
  virtual void show() = 0;
};

// The kit the host exports as "WindowFrameApi"; none when the host has none.
std::unique_ptr<WindowSetupFrame> findWindowFrameKit();

// examActivated is read when the set-up runs, not when it is registered.
void registerWindowSetup(WindowSetupFrame& frame, std::function<bool()> examActivated);

}  // namespace morvik
