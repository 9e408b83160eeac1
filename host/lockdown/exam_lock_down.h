#pragma once
// The exam lock-down steps that the start-up runs around the message loop.

#include "platform/platform.h"

namespace host {

void installExamKeyHooks(Platform& platform);
// Frameless, full-screen, topmost window and the display's full-screen mode.
void lockDownWindow(Platform& platform, WindowRef window);
// Shows the taskbar again and removes the hooks; the display mode stays.
void undoExamLockDown(Platform& platform);

}  // namespace host
