#pragma once
// Material Design 3 colour harmonisation: a design colour's hue turned toward a source colour's.

#include "color_math.h"

namespace morvik::color {

// The hue moves toward the source's by half their difference, at most 15 degrees; chroma and
// tone stay.
Argb harmonize(Argb designColor, Argb sourceColor);

}  // namespace morvik::color
