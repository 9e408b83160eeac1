/*
 * Builds a full colour scheme from the hue of one seed colour. The roles form a static table that
 * is the same for every seed: each names its palette, its two tones and the roles it must contrast
 * with. The seed and brightness enter only through the DynamicScheme passed along each call, which
 * supplies the palettes and picks between the tones. tonalSpotScheme makes that object, then
 * resolves the roles one after another into the result.
 */
#include "tonal_spot_scheme.h"

#include "dynamic_color.h"
#include "hct.h"

namespace morvik::color {
namespace {

using Scheme = DynamicScheme;

// Roles hold a pointer to one of these functions and not to a palette, because the role
// definitions are static and outlive any single scheme; the palette is looked up in whichever
// scheme is being resolved.
const TonalPalette& primaryPalette(const Scheme& s) { return s.palettes.primary; }
const TonalPalette& secondaryPalette(const Scheme& s) { return s.palettes.secondary; }
const TonalPalette& tertiaryPalette(const Scheme& s) { return s.palettes.tertiary; }
const TonalPalette& neutralPalette(const Scheme& s) { return s.palettes.neutral; }
const TonalPalette& neutralVariantPalette(const Scheme& s) { return s.palettes.neutralVariant; }
const TonalPalette& errorPalette(const Scheme& s) { return s.palettes.error; }

// Each role is a function returning one static definition, so that roles can name each other
// as backgrounds and pairs, and a pair can tell its two members apart by address.
#define ROLE(name, ...)                           \
  const DynamicColor& name(const Scheme&) {       \
    static const DynamicColor color{__VA_ARGS__}; \
    return color;                                 \
  }
// A pair points at its roles and the roles point back at the pair, so the macro declares both
// functions before either is defined. The first role given becomes roleA, the one the polarity
// describes, and each pair is kept 10 tones apart.
#define PAIR(name, a, b, polarity, together) \
  const DynamicColor& a(const Scheme&);      \
  const DynamicColor& b(const Scheme&);      \
  const ToneDeltaPair name{&a, &b, 10.0, TonePolarity::polarity, together};

// Declared early because highestSurface calls both before the table defines them.
const DynamicColor& surfaceDim(const Scheme&);
const DynamicColor& surfaceBright(const Scheme&);
// This stands for the surface that is hardest to contrast with. In a light scheme content is
// mostly darker than the surfaces, so the darkest surface counts, tone 87; in a dark scheme it is
// the lightest, tone 24. A role that keeps its ratio there keeps it on the less demanding surfaces
// too.
const DynamicColor& highestSurface(const Scheme& s) { return s.isDark ? surfaceBright(s) : surfaceDim(s); }

// Containers are the nearer role, so with a light scheme primaryContainer stays at 90 and primary
// at 40, which gives a ratio of about 4.6 against tone 87 and passes its 4.5. In the table below,
// values fill the fields of DynamicColor in order: palette, light tone, dark tone, isBackground,
// background, second background, ratio, pair. A ratio of 1.0 is met by any tone, so such a role
// moves only for its pair or the 50 to 59 zone. The fixed pairs sit at 90 and 80 in both
// brightnesses, exactly the required 10 apart.
PAIR(primaryPair, primaryContainer, primary, nearer, false)
PAIR(secondaryPair, secondaryContainer, secondary, nearer, false)
PAIR(tertiaryPair, tertiaryContainer, tertiary, nearer, false)
PAIR(errorPair, errorContainer, error, nearer, false)
PAIR(primaryFixedPair, primaryFixed, primaryFixedDim, lighter, true)
PAIR(secondaryFixedPair, secondaryFixed, secondaryFixedDim, lighter, true)
PAIR(tertiaryFixedPair, tertiaryFixed, tertiaryFixedDim, lighter, true)

ROLE(surface, &neutralPalette, 98, 6, true)
ROLE(surfaceDim, &neutralPalette, 87, 6, true)
ROLE(surfaceBright, &neutralPalette, 98, 24, true)
ROLE(surfaceContainerLowest, &neutralPalette, 100, 4, true)
ROLE(surfaceContainerLow, &neutralPalette, 96, 10, true)
ROLE(surfaceContainer, &neutralPalette, 94, 12, true)
ROLE(surfaceContainerHigh, &neutralPalette, 92, 17, true)
ROLE(surfaceContainerHighest, &neutralPalette, 90, 22, true)
ROLE(onSurface, &neutralPalette, 10, 90, false, &highestSurface, nullptr, 7.0)
ROLE(onSurfaceVariant, &neutralVariantPalette, 30, 80, false, &highestSurface, nullptr, 4.5)
ROLE(inverseSurface, &neutralPalette, 20, 90)
ROLE(onInverseSurface, &neutralPalette, 95, 20, false, &inverseSurface, nullptr, 7.0)
ROLE(outline, &neutralVariantPalette, 50, 60, false, &highestSurface, nullptr, 3.0)
ROLE(outlineVariant, &neutralVariantPalette, 80, 30, false, &highestSurface, nullptr, 1.0)
ROLE(shadow, &neutralPalette, 0, 0)
ROLE(scrim, &neutralPalette, 0, 0)
ROLE(surfaceTint, &primaryPalette, 40, 80, true)

ROLE(primary, &primaryPalette, 40, 80, true, &highestSurface, nullptr, 4.5, &primaryPair)
ROLE(onPrimary, &primaryPalette, 100, 20, false, &primary, nullptr, 7.0)
ROLE(primaryContainer, &primaryPalette, 90, 30, true, &highestSurface, nullptr, 1.0, &primaryPair)
ROLE(onPrimaryContainer, &primaryPalette, 30, 90, false, &primaryContainer, nullptr, 4.5)
ROLE(inversePrimary, &primaryPalette, 80, 40, false, &inverseSurface, nullptr, 4.5)

ROLE(secondary, &secondaryPalette, 40, 80, true, &highestSurface, nullptr, 4.5, &secondaryPair)
ROLE(onSecondary, &secondaryPalette, 100, 20, false, &secondary, nullptr, 7.0)
ROLE(secondaryContainer, &secondaryPalette, 90, 30, true, &highestSurface, nullptr, 1.0, &secondaryPair)
ROLE(onSecondaryContainer, &secondaryPalette, 30, 90, false, &secondaryContainer, nullptr, 4.5)

ROLE(tertiary, &tertiaryPalette, 40, 80, true, &highestSurface, nullptr, 4.5, &tertiaryPair)
ROLE(onTertiary, &tertiaryPalette, 100, 20, false, &tertiary, nullptr, 7.0)
ROLE(tertiaryContainer, &tertiaryPalette, 90, 30, true, &highestSurface, nullptr, 1.0, &tertiaryPair)
ROLE(onTertiaryContainer, &tertiaryPalette, 30, 90, false, &tertiaryContainer, nullptr, 4.5)

ROLE(error, &errorPalette, 40, 80, true, &highestSurface, nullptr, 4.5, &errorPair)
ROLE(onError, &errorPalette, 100, 20, false, &error, nullptr, 7.0)
ROLE(errorContainer, &errorPalette, 90, 30, true, &highestSurface, nullptr, 1.0, &errorPair)
ROLE(onErrorContainer, &errorPalette, 30, 90, false, &errorContainer, nullptr, 4.5)

ROLE(primaryFixed, &primaryPalette, 90, 90, true, &highestSurface, nullptr, 1.0, &primaryFixedPair)
ROLE(primaryFixedDim, &primaryPalette, 80, 80, true, &highestSurface, nullptr, 1.0, &primaryFixedPair)
ROLE(onPrimaryFixed, &primaryPalette, 10, 10, false, &primaryFixedDim, &primaryFixed, 7.0)
ROLE(onPrimaryFixedVariant, &primaryPalette, 30, 30, false, &primaryFixedDim, &primaryFixed, 4.5)

ROLE(secondaryFixed, &secondaryPalette, 90, 90, true, &highestSurface, nullptr, 1.0, &secondaryFixedPair)
ROLE(secondaryFixedDim, &secondaryPalette, 80, 80, true, &highestSurface, nullptr, 1.0, &secondaryFixedPair)
ROLE(onSecondaryFixed, &secondaryPalette, 10, 10, false, &secondaryFixedDim, &secondaryFixed, 7.0)
ROLE(onSecondaryFixedVariant, &secondaryPalette, 30, 30, false, &secondaryFixedDim, &secondaryFixed, 4.5)

ROLE(tertiaryFixed, &tertiaryPalette, 90, 90, true, &highestSurface, nullptr, 1.0, &tertiaryFixedPair)
ROLE(tertiaryFixedDim, &tertiaryPalette, 80, 80, true, &highestSurface, nullptr, 1.0, &tertiaryFixedPair)
ROLE(onTertiaryFixed, &tertiaryPalette, 10, 10, false, &tertiaryFixedDim, &tertiaryFixed, 7.0)
ROLE(onTertiaryFixedVariant, &tertiaryPalette, 30, 30, false, &tertiaryFixedDim, &tertiaryFixed, 4.5)

#undef ROLE
#undef PAIR

}  // namespace

ColorScheme tonalSpotScheme(Argb seed, Brightness brightness) {
  // Only the hue of the seed is used, so seeds that differ just in chroma or tone give the same
  // scheme, and the seed itself need not appear in it.
  const double hue = Hct::fromArgb(seed).hue();
  // The palettes are filled by position, in the order SchemePalettes declares them, each as hue
  // and chroma. Tertiary is turned by 60 degrees, so a hue of 330 reaches 390 and has to be
  // wrapped to 30. The error palette ignores the seed.
  const Scheme scheme{
      {{hue, 36.0}, {hue, 16.0}, {sanitizeDegrees(hue + 60.0), 24.0}, {hue, 6.0}, {hue, 8.0}, {25.0, 84.0}},
      brightness == Brightness::dark};
  ColorScheme result;
  result.brightness = brightness;
// Every name in MORVIK_COLOR_ROLES needs a role function of the same name above, or this fails to
// compile. The JSON key isn't used here, and builtIn keeps its default of false.
#define MORVIK_RESOLVE_ROLE(name, key) result.name = name(scheme).argb(scheme);
  MORVIK_COLOR_ROLES(MORVIK_RESOLVE_ROLE)
#undef MORVIK_RESOLVE_ROLE
  return result;
}

}  // namespace morvik::color
