#pragma once
// The CAM16 colour appearance model under the standard viewing conditions of the Material
// colour system (D65 white, L* 50 background, average surround).

#include "color_math.h"

namespace morvik::color {

struct ViewingConditions {
  double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
  Vec3 rgbD;

  static const ViewingConditions& standard();
};

struct Cam16 {
  double hue = 0;  // degrees, 0 <= hue < 360
  double chroma = 0;
  double j = 0;  // lightness

  static Cam16 fromArgb(Argb argb);
};

}  // namespace morvik::color
