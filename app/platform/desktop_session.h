#pragma once
// What an exam station asks of the desktop: keep the screen awake (the desktop's screen-saver
// inhibition, released again when asked), and end the user's desktop session (the power button
// of the exam home: on Windows "shutdown /l", elsewhere the login manager's session end).

#include "desktop_bus.h"

#include <optional>

namespace morvik {

class ScreenSaverInhibit {
 public:
  explicit ScreenSaverInhibit(DesktopBus& bus) : bus_(bus) {}
  ~ScreenSaverInhibit();

  // Asks the desktop to keep the screen on; a second hold while held does nothing.
  void hold(const QString& reason);
  // Lets the screen saver come again; an answer still on its way is released when it arrives.
  void release();
  bool held() const { return wanted_; }

 private:
  DesktopBus& bus_;
  bool wanted_ = false;
  bool asking_ = false;
  std::optional<uint> cookie_;
};

// Ends the user's desktop session; does not wait for it.
void signOffDesktopSession(DesktopBus& bus);

}  // namespace morvik
