/*
 * Takes the platform through the exam lock-down in a fixed order and, afterwards, undoes the hooks
 * and the hidden taskbar.
 */
#include "exam_lock_down.h"

namespace host {

void installExamKeyHooks(Platform& platform) {
  for (KeyHook hook : kKeyHooks) platform.installKeyHook(hook);
}

void lockDownWindow(Platform& platform, WindowRef window) {
  platform.clearOverlappedStyle(window);
  platform.show(window, ShowCommand::Maximize);
  platform.applyFrameChange(window);
  // Read once, ahead of the exam styles: the same mode sizes the topmost window and sets the
  // display.
  const DisplayMode mode = platform.readDisplayMode(window);
  platform.setExamExtendedStyle(window);
  platform.setExamStyle(window);
  platform.placeTopmost(window, Size{mode.width, mode.height});
  platform.applyFullScreenMode(mode);
}

void undoExamLockDown(Platform& platform) {
  platform.showTaskbar();
  for (KeyHook hook : kKeyHooks) platform.removeKeyHook(hook);
}

}  // namespace host
