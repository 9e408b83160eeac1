#pragma once
// The host's window-frame kit: its exported function table, found by name in the main program.

struct WindowFrameFunctions;

namespace morvik {

// The table the host exports as "WindowFrameApi"; null when the program has none (tests, tools)
// or an older one.
WindowFrameFunctions* hostWindowFrameApi();

}  // namespace morvik
