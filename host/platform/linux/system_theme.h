#pragma once
// Follows the system's light or dark setting: the window asks the window manager for a dark or
// light frame (the X11 hint that desktop shells read), again whenever the system theme changes.

class QWindow;

// Applies the current setting now and on every later theme change.
void followSystemTheme(QWindow* window);
