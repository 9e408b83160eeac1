/*
 * Turns an elevation into an opacity by table, the opacity into an 8-bit alpha on the tint's RGB,
 * and lays that colour over the surface in integer arithmetic. The functions hold no state.
 */
#include "surface_tint.h"

#include <array>
#include <cmath>
#include <utility>

namespace morvik {
namespace {

// Elevation and opacity, in strictly rising order of elevation: the search takes the first entry
// above the value, and the interpolation divides by the gap between neighbours.
constexpr std::array<std::pair<double, double>, 6> kElevationOpacities{
    {{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};

int alphaOf(color::Argb argb) { return static_cast<int>(argb >> 24); }

}  // namespace

double surfaceTintOpacity(double elevation) {
  if (elevation < kElevationOpacities.front().first) return kElevationOpacities.front().second;
  for (std::size_t i = 1; i < kElevationOpacities.size(); ++i) {
    const auto [upperElevation, upperOpacity] = kElevationOpacities[i];
    if (elevation < upperElevation) {
      const auto [lowerElevation, lowerOpacity] = kElevationOpacities[i - 1];
      // Elevation 1.5 lies a quarter of the way from 1 to 3, which gives 0.05 + 0.25 * 0.03 =
      // 0.0575.
      const double t = (elevation - lowerElevation) / (upperElevation - lowerElevation);
      return lowerOpacity + t * (upperOpacity - lowerOpacity);
    }
  }
  return kElevationOpacities.back().second;
}

color::Argb alphaBlend(color::Argb foreground, color::Argb background) {
  const int alpha = alphaOf(foreground);
  if (alpha == 0) return background;
  const int invAlpha = 0xFF - alpha;
  int backAlpha = alphaOf(background);
  if (backAlpha == 0xFF) {
    const auto mix = [&](int fg, int bg) { return (alpha * fg + invAlpha * bg) / 0xFF; };
    return color::argbFromRgb(mix(color::redOf(foreground), color::redOf(background)),
                              mix(color::greenOf(foreground), color::greenOf(background)),
                              mix(color::blueOf(foreground), color::blueOf(background)));
  }
  // The background counts only as far as the foreground lets it through: 128 over 128 leaves 128 *
  // 127 / 255 = 63, so outAlpha is 191. It can't be zero here, as alpha is at least 1.
  backAlpha = (backAlpha * invAlpha) / 0xFF;
  const int outAlpha = alpha + backAlpha;
  const auto mix = [&](int fg, int bg) { return (fg * alpha + bg * backAlpha) / outAlpha; };
  return (color::Argb(outAlpha) << 24) |
         (color::argbFromRgb(mix(color::redOf(foreground), color::redOf(background)),
                             mix(color::greenOf(foreground), color::greenOf(background)),
                             mix(color::blueOf(foreground), color::blueOf(background))) &
          0x00FFFFFF);
}

color::Argb tintedSurface(const ColorScheme& scheme, double elevation) {
  // The tint's own alpha is replaced by this one; opacity 0.0575 gives 15.
  const int alpha = static_cast<int>(std::round(255.0 * surfaceTintOpacity(elevation)));
  return alphaBlend((color::Argb(alpha) << 24) | (scheme.surfaceTint & 0x00FFFFFF), scheme.surface);
}

}  // namespace morvik
