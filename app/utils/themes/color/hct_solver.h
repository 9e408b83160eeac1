#pragma once
// Finds the sRGB colour for a CAM16 hue and chroma at an L* tone. When the chroma can't be
// reached inside the sRGB gamut, the colour of that hue and tone with the most chroma is used.

#include "color_math.h"

namespace morvik::color {

Argb solveHct(double hueDegrees, double chroma, double lstar);

}  // namespace morvik::color
