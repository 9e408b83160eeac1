/*
 * Registers the first sizing, placing and showing of the window as one callback; the frame must
 * outlive it.
 */
#include "window_setup.h"

namespace morvik {

void registerWindowSetup(WindowSetupFrame& frame, std::function<bool()> examActivated) {
  frame.whenReady([&frame, examActivated = std::move(examActivated)] {
    frame.setMinimumSize(400, 350);
    frame.setSize(1280, 720);
    frame.center();
    if (examActivated()) frame.maximize();
    frame.show();
  });
}

}  // namespace morvik
