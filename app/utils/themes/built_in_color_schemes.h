#pragma once
// The built-in light and dark schemes: generated from the seed colour, then overridden role by
// role. A white-label build replaces them once at start-up; they never change afterwards.

#include "color_scheme.h"

namespace morvik {

inline constexpr color::Argb kSeedColor = 0xFFFF5722;

ColorScheme builtInLightScheme();
ColorScheme builtInDarkScheme();

// The current defaults of the theme builders: the built-in schemes unless replaced.
const ColorScheme& kColorSchemeLight();
const ColorScheme& kColorSchemeDark();
void replaceColorSchemeLight(const ColorScheme& scheme);
void replaceColorSchemeDark(const ColorScheme& scheme);

}  // namespace morvik
