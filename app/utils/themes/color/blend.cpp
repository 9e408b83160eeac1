/*
 * Turns one colour's hue part of the way toward another's, going the shorter way round the hue
 * circle.
 */
#include "blend.h"

#include "hct.h"

#include <algorithm>
#include <cmath>

namespace morvik::color {

namespace {

// The shorter arc between two hues: 350 and 10 give 180 - |340 - 180| = 20.
double differenceDegrees(double a, double b) { return 180.0 - std::abs(std::abs(a - b) - 180.0); }

double rotationDirection(double from, double to) { return sanitizeDegrees(to - from) <= 180.0 ? 1.0 : -1.0; }

}  // namespace

Argb harmonize(Argb designColor, Argb sourceColor) {
  const Hct from = Hct::fromArgb(designColor);
  const Hct to = Hct::fromArgb(sourceColor);
  // Hues 20 degrees apart turn by 10; hues 100 apart stop at 15.
  const double rotation = std::min(differenceDegrees(from.hue(), to.hue()) * 0.5, 15.0);
  const double hue = sanitizeDegrees(from.hue() + rotation * rotationDirection(from.hue(), to.hue()));
  return Hct::from(hue, from.chroma(), from.tone()).toArgb();
}

}  // namespace morvik::color
