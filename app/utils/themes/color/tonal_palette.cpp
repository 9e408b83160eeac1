/*
 * Each tone is solved afresh through Hct::from; nothing is cached.
 */
#include "tonal_palette.h"

#include "hct.h"

namespace morvik::color {

Argb TonalPalette::tone(double tone) const { return Hct::from(hue_, chroma_, tone).toArgb(); }

}  // namespace morvik::color
