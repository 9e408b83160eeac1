/*
 * Converts between ARGB, linear RGB, XYZ and L*, and supplies the small vector and angle helpers
 * the colour models build on. Linear channels, Y and L* all run from 0 to 100, while ARGB
 * components run from 0 to 255. Conversions to L* go through Y, and the way back yields a grey.
 */
#include "color_math.h"

#include <algorithm>
#include <cmath>

namespace morvik::color {
namespace {

constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
// sRGB primaries with the D65 white point.
constexpr std::array<Vec3, 3> kSrgbToXyz{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

// The cube root and the straight line meet at L* 8, where both give (8 + 16) / 116 = 6/29.
double labF(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; }

double labInvF(double ft) {
  const double cubed = ft * ft * ft;
  return cubed > kEpsilon ? cubed : (116.0 * ft - 16.0) / kKappa;
}

}  // namespace

// Expects 0 to 255; 255 gives 100.
double linearized(int component) {
  const double normalized = component / 255.0;
  if (normalized <= 0.040449936) return normalized / 12.92 * 100.0;
  return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear) {
  const double normalized = linear / 100.0;
  const double srgb = normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  // Rounds to the nearest integer, then clamps, so out-of-gamut input such as 120 or -5 ends at
  // 255 or 0.
  return std::clamp(static_cast<int>(std::floor(srgb * 255.0 + 0.5)), 0, 255);
}

Argb argbFromLinrgb(const Vec3& linrgb) {
  return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(Argb argb) {
  return multiply({linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))}, kSrgbToXyz);
}

// L* 50 gives (66 / 116)^3 * 100, about 18.4.
double yFromLstar(double lstar) { return 100.0 * labInvF((lstar + 16.0) / 116.0); }

double lstarFromY(double y) { return labF(y / 100.0) * 116.0 - 16.0; }

double lstarFromArgb(Argb argb) { return lstarFromY(xyzFromArgb(argb)[1]); }

Argb argbFromLstar(double lstar) {
  const int component = delinearized(yFromLstar(lstar));
  // Equal components make a grey, the only colour that L* alone determines.
  return argbFromRgb(component, component, component);
}

double sanitizeDegrees(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -30 stays negative and becomes 330 here.
  return degrees < 0 ? degrees + 360.0 : degrees;
}

int signum(double value) { return value < 0 ? -1 : value == 0 ? 0 : 1; }

Vec3 multiply(const Vec3& row, const std::array<Vec3, 3>& matrix) {
  Vec3 result{};
  // Each result is the dot product of the vector with one matrix row, so the matrices are written
  // with one output channel per row.
  for (int i = 0; i < 3; ++i) result[i] = row[0] * matrix[i][0] + row[1] * matrix[i][1] + row[2] * matrix[i][2];
  return result;
}

}  // namespace morvik::color
