#pragma once
// The system's light or dark setting for apps, and the title bar that follows it.

#include <windows.h>

#include <optional>

namespace host::win32 {

// "AppsUseLightTheme" under the current user's personalisation key; none when it cannot be read.
std::optional<DWORD> readAppsUseLightTheme();
void setDarkTitleBar(HWND window, bool dark);

}  // namespace host::win32
