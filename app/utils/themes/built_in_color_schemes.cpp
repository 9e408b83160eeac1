/*
 * Builds the default light and dark colour schemes and holds the ones currently in force. Each
 * starts from a scheme generated out of the seed colour, after which fixed values replace many of
 * its roles. The getters fill an empty slot with the built-in scheme on first use, while the
 * replace functions fill the slot directly, so a replacement made before the first read keeps the
 * built-in one from being built there.
 */
#include "built_in_color_schemes.h"

#include "color/tonal_spot_scheme.h"

#include <optional>

namespace morvik {
namespace {

ColorScheme builtIn(Brightness brightness) {
  ColorScheme scheme = color::tonalSpotScheme(kSeedColor, brightness);
  // Both brightnesses use the exact seed as primary instead of the tone the generator picked for
  // it.
  scheme.primary = kSeedColor;
  scheme.builtIn = true;
  return scheme;
}

// Empty until the first read or replacement, which lets the getter tell whether a scheme was
// already put here.
std::optional<ColorScheme>& currentLight() {
  static std::optional<ColorScheme> scheme;
  return scheme;
}

std::optional<ColorScheme>& currentDark() {
  static std::optional<ColorScheme> scheme;
  return scheme;
}

}  // namespace

// Roles not assigned here, such as onPrimary and onError, keep their generated values, so changing
// the seed or the generator changes them too.
ColorScheme builtInLightScheme() {
  ColorScheme s = builtIn(Brightness::light);
  s.primaryContainer = 0xFFFFDBD1;
  s.onPrimaryContainer = 0xFF3B0900;
  s.secondary = 0xFF77574E;
  s.onSecondary = 0xFFFFFFFF;
  s.secondaryContainer = 0xFFFCCFC4;
  s.onSecondaryContainer = 0xFF2C150F;
  s.tertiary = 0xFF6C5D2F;
  s.onTertiary = 0xFFFFFFFF;
  s.tertiaryContainer = 0xFFF5E1A7;
  s.onTertiaryContainer = 0xFF231B00;
  s.error = 0xFFBA1A1A;
  s.errorContainer = 0xFFFFDAD6;
  s.onErrorContainer = 0xFF410002;
  s.surface = 0xFFFFFBFF;
  s.onSurface = 0xFF201A18;
  s.surfaceContainerHighest = 0xFFF5DED8;
  s.onSurfaceVariant = 0xFF53433F;
  s.outline = 0xFF85736E;
  s.outlineVariant = 0xFFD8C2BC;
  s.inverseSurface = 0xFF362F2D;
  s.onInverseSurface = 0xFFFBEEEB;
  s.inversePrimary = 0xFFFFB5A0;
  s.surfaceTint = 0xFFB02F00;
  return s;
}

// Unlike the light scheme this one fixes onPrimary and onError, but leaves onInverseSurface and
// surfaceTint as generated.
ColorScheme builtInDarkScheme() {
  ColorScheme s = builtIn(Brightness::dark);
  s.onPrimary = 0xFF613427;
  s.primaryContainer = 0xFF764638;
  s.onPrimaryContainer = 0xFFFFDCD2;
  s.secondary = 0xFFE7BDB2;
  s.onSecondary = 0xFF563931;
  s.secondaryContainer = 0xFF50352D;
  s.onSecondaryContainer = 0xFFDFB6AB;
  s.tertiary = 0xFFFFE8C4;
  s.onTertiary = 0xFF6D531E;
  s.tertiaryContainer = 0xFFFDD896;
  s.onTertiaryContainer = 0xFF634A16;
  s.error = 0xFFFA746F;
  s.onError = 0xFF490006;
  s.errorContainer = 0xFF871F21;
  s.onErrorContainer = 0xFFFF9993;
  s.surface = 0xFF130D0B;
  s.onSurface = 0xFFE3CCC5;
  s.surfaceContainerHighest = 0xFF30231F;
  s.onSurfaceVariant = 0xFFA48F89;
  s.outline = 0xFF84716C;
  s.outlineVariant = 0xFF554440;
  s.inverseSurface = 0xFFFFF8F6;
  s.inversePrimary = 0xFF855243;
  return s;
}

const ColorScheme& kColorSchemeLight() {
  if (!currentLight()) currentLight() = builtInLightScheme();
  return *currentLight();
}

const ColorScheme& kColorSchemeDark() {
  if (!currentDark()) currentDark() = builtInDarkScheme();
  return *currentDark();
}

// Assigning over a filled slot changes the object in place, so references the getter returned
// earlier show the new colours.
void replaceColorSchemeLight(const ColorScheme& scheme) { currentLight() = scheme; }

void replaceColorSchemeDark(const ColorScheme& scheme) { currentDark() = scheme; }

}  // namespace morvik
