#pragma once
// Conversions between sRGB, linear RGB, XYZ and L* that the HCT colour space is built on.
// Linear RGB and XYZ components are on a 0..100 scale.

#include <array>
#include <cstdint>

namespace morvik::color {

using Argb = std::uint32_t;
using Vec3 = std::array<double, 3>;

constexpr int redOf(Argb argb) { return (argb >> 16) & 0xFF; }
constexpr int greenOf(Argb argb) { return (argb >> 8) & 0xFF; }
constexpr int blueOf(Argb argb) { return argb & 0xFF; }
constexpr Argb argbFromRgb(int red, int green, int blue) {
  return 0xFF000000u | (Argb(red & 0xFF) << 16) | (Argb(green & 0xFF) << 8) | Argb(blue & 0xFF);
}

// An 8-bit sRGB component to linear 0..100, and back (rounded and clamped).
double linearized(int component);
int delinearized(double linear);

Argb argbFromLinrgb(const Vec3& linrgb);
Vec3 xyzFromArgb(Argb argb);

// Relative luminance Y (0..100) and lightness L* (0..100).
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
Argb argbFromLstar(double lstar);

double sanitizeDegrees(double degrees);
int signum(double value);
Vec3 multiply(const Vec3& row, const std::array<Vec3, 3>& matrix);

}  // namespace morvik::color
