#include "tonal_palette.h"

#include "hct.h"

namespace nuvra::color {

Argb TonalPalette::tone(double tone) const { return Hct::from(hue_, chroma_, tone).toArgb(); }

}  // namespace nuvra::color
