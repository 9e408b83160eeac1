/*
 * Ratios are solved on luminance: a tone is turned into Y, the formula is applied, and the answer
 * goes back to L*. The Unsafe variants replace the -1 of the other two with the end of the scale,
 * so the tone they return can miss the ratio.
 */
#include "contrast.h"

#include "color_math.h"

#include <algorithm>
#include <cmath>

namespace morvik::color {
namespace {

double ratioOfYs(double y1, double y2) {
  const double lighter = std::max(y1, y2);
  const double darker = lighter == y2 ? y1 : y2;
  // The 5.0 on both sides keeps the division defined at Y 0 and limits the ratio to 105 / 5 = 21.
  return (lighter + 5.0) / (darker + 5.0);
}

}  // namespace

double ratioOfTones(double toneA, double toneB) {
  toneA = std::clamp(toneA, 0.0, 100.0);
  toneB = std::clamp(toneB, 0.0, 100.0);
  return ratioOfYs(yFromLstar(toneA), yFromLstar(toneB));
}

double lighterTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double darkY = yFromLstar(tone);
  // With darkY 0 and ratio 4.5 this gives 4.5 * 5 - 5 = 17.5; a Y above 100 ends as -1 in the last
  // range check.
  const double lightY = ratio * (darkY + 5.0) - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  if (realContrast < ratio && std::abs(realContrast - ratio) > 0.04) return -1.0;
  const double result = lstarFromY(lightY) + 0.4;
  return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double darkerTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double lightY = yFromLstar(tone);
  const double darkY = (lightY + 5.0) / ratio - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  if (realContrast < ratio && std::abs(realContrast - ratio) > 0.04) return -1.0;
  // The 0.4 step moves the tone a little past the exact solution, away from the given tone.
  const double result = lstarFromY(darkY) - 0.4;
  return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double lighterToneUnsafe(double tone, double ratio) {
  const double safe = lighterTone(tone, ratio);
  return safe < 0.0 ? 100.0 : safe;
}

double darkerToneUnsafe(double tone, double ratio) {
  const double safe = darkerTone(tone, ratio);
  return safe < 0.0 ? 0.0 : safe;
}

}  // namespace morvik::color
