#pragma once
// The Material Design 3 "tonal spot" scheme of a seed colour, at the standard contrast level.

#include "../color_scheme.h"

namespace morvik::color {

ColorScheme tonalSpotScheme(Argb seed, Brightness brightness);

}  // namespace morvik::color
