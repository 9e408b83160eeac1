/*
 * Converts an ARGB colour to CAM16 hue, chroma and lightness. The factors that depend only on the
 * viewing conditions are computed once and shared by all conversions. Each conversion goes from
 * XYZ to cone-like responses, adapts and compresses them, and derives the three results from their
 * sums and differences.
 */
#include "cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik::color {
namespace {

constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};
constexpr std::array<Vec3, 3> kXyzToCam16Rgb{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance, double backgroundLstar, double surround) {
  // A background of zero would make n zero and the division for nbb below fail.
  backgroundLstar = std::max(0.1, backgroundLstar);
  const Vec3 rgbW = multiply(whitePoint, kXyzToCam16Rgb);
  const double f = 0.8 + surround / 10.0;
  // Interpolates between fixed surround settings: a surround of 2 gives f = 1.0 and c = 0.69.
  const double c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0) : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
  const double d = std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
  // d is the degree of adaptation to the white point: at 1 each white channel is scaled to exactly
  // 100, at 0 the factors are 1 and nothing is adapted.
  const Vec3 rgbD{d * (100.0 / rgbW[0]) + 1.0 - d, d * (100.0 / rgbW[1]) + 1.0 - d, d * (100.0 / rgbW[2]) + 1.0 - d};
  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  const double k4F = 1.0 - k4;
  const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
  const double n = yFromLstar(backgroundLstar) / whitePoint[1];
  const double z = 1.48 + std::sqrt(n);
  const double nbb = 0.725 / std::pow(n, 0.2);
  Vec3 rgbA{};
  for (int i = 0; i < 3; ++i) {
    const double factor = std::pow(fl * rgbD[i] * rgbW[i] / 100.0, 0.42);
    rgbA[i] = 400.0 * factor / (factor + 27.13);
  }
  const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
  // The order must match the fields of ViewingConditions. nbb is passed twice because ncb has the
  // same value, and f serves as nc.
  return {n, aw, nbb, nbb, c, f, fl, std::pow(fl, 0.25), z, rgbD};
}

}  // namespace

const ViewingConditions& ViewingConditions::standard() {
  static const ViewingConditions conditions =
      make(kWhitePointD65, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0);
  return conditions;
}

Cam16 Cam16::fromArgb(Argb argb) {
  const ViewingConditions& vc = ViewingConditions::standard();
  const Vec3 rgbC = multiply(xyzFromArgb(argb), kXyzToCam16Rgb);
  Vec3 rgbA{};
  for (int i = 0; i < 3; ++i) {
    const double discounted = vc.rgbD[i] * rgbC[i];
    const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
    // The power is taken of the absolute value and the sign put back afterwards, since a negative
    // base with a fractional exponent gives NaN.
    rgbA[i] = signum(discounted) * 400.0 * factor / (factor + 27.13);
  }
  const double a = (11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0;
  const double b = (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0;
  const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
  const double p2 = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0;

  // atan2 yields -180 to 180 degrees, so -90 becomes 270.
  double hue = std::atan2(b, a) * 180.0 / std::numbers::pi;
  if (hue < 0) hue += 360.0;
  // Adding 360 to a tiny negative hue can round to exactly 360, which has to wrap to 0.
  if (hue >= 360.0) hue -= 360.0;

  const double ac = p2 * vc.nbb;
  // White has ac equal to aw and so reaches a lightness of about 100; black has ac = 0 and gets 0.
  const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
  // Hues below 20.14 count as the end of the circle: 10 is treated as 370.
  const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
  const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
  const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
  // The constant 0.305 keeps the divisor above zero for black, where all responses are 0.
  const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
  const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  return {hue, alpha * std::sqrt(j / 100.0), j};
}

}  // namespace morvik::color
