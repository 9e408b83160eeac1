#pragma once
// HCT: CAM16 hue and chroma with L* as tone. A colour made from a hue, chroma and tone holds
// the values of the sRGB colour actually reached, which may have less chroma than asked for.

#include "color_math.h"

namespace morvik::color {

class Hct {
 public:
  static Hct fromArgb(Argb argb);
  static Hct from(double hue, double chroma, double tone);

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  double tone() const { return tone_; }
  Argb toArgb() const { return argb_; }

 private:
  explicit Hct(Argb argb);

  double hue_ = 0;
  double chroma_ = 0;
  double tone_ = 0;
  Argb argb_ = 0;
};

}  // namespace morvik::color
