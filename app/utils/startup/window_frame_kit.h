#pragma once
// The host's window-frame kit: its exported function table, found by name in the main program.

#include <functional>

struct WindowFrameFunctions;

namespace morvik {

// The table the host exports as "WindowFrameApi"; null when the program has none (tests, tools)
// or an older one.
WindowFrameFunctions* hostWindowFrameApi();

// Whether the host could lock the desktop down for exam mode (keyboard and pointer kept for
// the window); none without a host that tells (tests, tools) or outside exam mode.
enum class HostLockDown { none, pending, held, refused };
HostLockDown hostLockDown();
// Runs `refused` when a lock-down still being had now is refused later.
void whenHostLockDownRefusedLater(std::function<void()> refused);

}  // namespace morvik
