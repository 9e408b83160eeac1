#pragma once
// The two colour-text readers: parseColor for white-label and appointment colours (lenient,
// may give nothing), hexToColor for compartment and school colours (never fails).

#include "color/color_math.h"

#include <QString>

#include <optional>

namespace morvik {

inline constexpr color::Argb kPinkAccent = 0xFFFF4081;

// Keeps only the hexadecimal digits; 6 of them are an opaque colour, 8 an ARGB value.
std::optional<color::Argb> parseColor(const QString& text);
// Drops "#"; 6 or 8 hexadecimal digits give the colour, anything else pink accent.
color::Argb hexToColor(const QString& text);

}  // namespace morvik
