#pragma once
// Material Design 3 elevation tint: the tint colour laid over a surface with an opacity that
// grows with the elevation.

#include "color_scheme.h"

namespace morvik {

double surfaceTintOpacity(double elevation);
// A colour laid over another with Flutter-style integer alpha compositing.
color::Argb alphaBlend(color::Argb foreground, color::Argb background);
// The scheme's surface tinted with its surfaceTint at the elevation.
color::Argb tintedSurface(const ColorScheme& scheme, double elevation);

}  // namespace morvik
