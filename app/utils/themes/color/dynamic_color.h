#pragma once
// A colour role of a dynamic scheme: a palette, a tone for each brightness, and the contrast it
// must keep against its background, at the standard contrast level.

#include "tonal_palette.h"

namespace morvik::color {

struct SchemePalettes {
  TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
};

struct DynamicScheme {
  SchemePalettes palettes;
  bool isDark = false;
};

struct DynamicColor;
using ColorRef = const DynamicColor& (*)(const DynamicScheme&);

enum class TonePolarity { darker, lighter, nearer, farther };

// Two roles whose tones stay at least delta apart, in the direction the polarity gives.
struct ToneDeltaPair {
  ColorRef roleA;
  ColorRef roleB;
  double delta;
  TonePolarity polarity;
  bool stayTogether;
};

struct DynamicColor {
  const TonalPalette& (*palette)(const DynamicScheme&);
  double lightTone;
  double darkTone;
  bool isBackground = false;
  ColorRef background = nullptr;
  ColorRef secondBackground = nullptr;
  double contrastRatio = 1.0;  // wanted against the background
  const ToneDeltaPair* pair = nullptr;

  double tone(const DynamicScheme& scheme) const { return scheme.isDark ? darkTone : lightTone; }
  double resolvedTone(const DynamicScheme& scheme) const;
  Argb argb(const DynamicScheme& scheme) const { return palette(scheme).tone(resolvedTone(scheme)); }
};

}  // namespace morvik::color
