#pragma once
// A look part of the way from one theme to the next, so that a change of theme fades in.

#include "app_theme.h"

namespace morvik {

// Colours run linearly from `from` to `to` as `t` goes from 0 to 1; everything else (fonts,
// sizes, brightness) is already that of `to`. An absent colour counts as transparent.
AppTheme blendThemes(const AppTheme& from, const AppTheme& to, double t);

}  // namespace morvik
