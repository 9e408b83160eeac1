#pragma once
// The host's start-up: single instance, marker test, normal or exam window, message loop.

namespace host {

class Platform;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;

// Runs the whole program over the platform and returns the exit code.
int runHost(Platform& platform);

}  // namespace host
