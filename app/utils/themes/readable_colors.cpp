#include "readable_colors.h"

#include "color/contrast.h"
#include "color/hct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace morvik {
namespace {

struct OnRole {
  color::Argb ColorScheme::*on;
  color::Argb ColorScheme::*base;
};

constexpr std::array kOnRoles{
    OnRole{&ColorScheme::onPrimary, &ColorScheme::primary},
    OnRole{&ColorScheme::onPrimaryContainer, &ColorScheme::primaryContainer},
    OnRole{&ColorScheme::onPrimaryFixed, &ColorScheme::primaryFixed},
    OnRole{&ColorScheme::onSecondary, &ColorScheme::secondary},
    OnRole{&ColorScheme::onSecondaryContainer, &ColorScheme::secondaryContainer},
    OnRole{&ColorScheme::onSecondaryFixed, &ColorScheme::secondaryFixed},
    OnRole{&ColorScheme::onTertiary, &ColorScheme::tertiary},
    OnRole{&ColorScheme::onTertiaryContainer, &ColorScheme::tertiaryContainer},
    OnRole{&ColorScheme::onTertiaryFixed, &ColorScheme::tertiaryFixed},
    OnRole{&ColorScheme::onError, &ColorScheme::error},
    OnRole{&ColorScheme::onErrorContainer, &ColorScheme::errorContainer},
    OnRole{&ColorScheme::onSurface, &ColorScheme::surface},
    OnRole{&ColorScheme::onSurfaceVariant, &ColorScheme::surface},
    OnRole{&ColorScheme::onInverseSurface, &ColorScheme::inverseSurface},
};

constexpr std::array kPairs{
    TextOnBackground{"onSurface", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"onSurface", "surface", TextSize::body},
    TextOnBackground{"onSurface", "cardColor", TextSize::body},
    TextOnBackground{"onSurfaceVariant", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"onSurfaceVariant", "cardColor", TextSize::body},
    TextOnBackground{"onPrimary", "primary", TextSize::body},
    TextOnBackground{"onPrimaryContainer", "primaryContainer", TextSize::body},
    TextOnBackground{"onSecondaryContainer", "secondaryContainer", TextSize::body},
    TextOnBackground{"onTertiaryContainer", "tertiaryContainer", TextSize::body},
    TextOnBackground{"onError", "error", TextSize::body},
    TextOnBackground{"onErrorContainer", "errorContainer", TextSize::body},
    TextOnBackground{"onInverseSurface", "inverseSurface", TextSize::body},
    TextOnBackground{"error", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"error", "cardColor", TextSize::body},
    TextOnBackground{"primaryForeground", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"primaryForeground", "cardColor", TextSize::body},
    TextOnBackground{"textButtonForeground", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"textButtonForeground", "cardColor", TextSize::body},
    TextOnBackground{"titleSmall", "scaffoldBackgroundColor", TextSize::body},
    TextOnBackground{"titleSmall", "cardColor", TextSize::body},
    TextOnBackground{"labelLarge", "cardColor", TextSize::body},
    // titles and the app bar's icons in the primary's hue; outlines of fields and cards
    TextOnBackground{"appBarTitle", "scaffoldBackgroundColor", TextSize::large},
    TextOnBackground{"headlineSmall", "scaffoldBackgroundColor", TextSize::large},
    TextOnBackground{"headlineSmall", "cardColor", TextSize::large},
    TextOnBackground{"outline", "scaffoldBackgroundColor", TextSize::large},
    // the wave header's gauge and figures, on the primary and on the waves below it
    TextOnBackground{"waveForeground", "primary", TextSize::large},
    TextOnBackground{"waveForeground", "scaffoldBackgroundColor", TextSize::large},
    TextOnBackground{"waveTrack", "primary", TextSize::large},
    TextOnBackground{"waveTrack", "waveForeground", TextSize::large},
};

// The tone nearest the foreground's side of the background that has the ratio, or the far end
// with the better contrast when neither side has it.
double readableTone(double foreground, double background, double ratio) {
  const double lighter = color::lighterTone(background, ratio);
  const double darker = color::darkerTone(background, ratio);
  const bool preferLighter = foreground >= background;
  const double first = preferLighter ? lighter : darker;
  const double second = preferLighter ? darker : lighter;
  if (first >= 0) return first;
  if (second >= 0) return second;
  return color::ratioOfTones(100, background) >= color::ratioOfTones(0, background) ? 100 : 0;
}

}  // namespace

double contrastRatio(color::Argb a, color::Argb b) {
  return color::ratioOfTones(color::lstarFromArgb(a), color::lstarFromArgb(b));
}

color::Argb readableOn(color::Argb foreground, color::Argb background, double ratio) {
  // Against a see-through colour the contrast depends on what lies below: left as it is.
  const bool opaque = (foreground >> 24) == 0xFF && (background >> 24) == 0xFF;
  if (!opaque || contrastRatio(foreground, background) >= ratio) return foreground;
  const color::Hct hct = color::Hct::fromArgb(foreground);
  const double backgroundTone = color::lstarFromArgb(background);
  double tone = readableTone(hct.tone(), backgroundTone, ratio);
  const double step = tone >= backgroundTone ? 1 : -1;
  // The solver's colour can miss the tone by a little; step on until it reads.
  color::Argb result = color::Hct::from(hct.hue(), hct.chroma(), tone).toArgb();
  while (contrastRatio(result, background) < ratio && tone > 0 && tone < 100) {
    tone = std::clamp(tone + step, 0.0, 100.0);
    result = color::Hct::from(hct.hue(), hct.chroma(), tone).toArgb();
  }
  return (result & 0x00FFFFFF) | (foreground & 0xFF000000);
}

ColorScheme withReadableOnRoles(ColorScheme scheme, std::initializer_list<color::Argb> pageBackgrounds) {
  for (color::Argb background : pageBackgrounds)
    for (color::Argb ColorScheme::*text : {&ColorScheme::onSurface, &ColorScheme::onSurfaceVariant, &ColorScheme::error})
      scheme.*text = readableOn(scheme.*text, background);
  // after the error colour, so that its own text follows it
  for (const OnRole& role : kOnRoles) scheme.*role.on = readableOn(scheme.*role.on, scheme.*role.base);
  return scheme;
}

color::Argb readableOnBoth(color::Argb foreground, color::Argb first, color::Argb second, double ratio) {
  const auto worse = [&](color::Argb colour) { return std::min(contrastRatio(colour, first), contrastRatio(colour, second)); };
  if (worse(foreground) >= ratio) return foreground;
  const color::Hct hct = color::Hct::fromArgb(foreground);
  const auto atTone = [&](int tone) {
    return (color::Hct::from(hct.hue(), hct.chroma(), tone).toArgb() & 0x00FFFFFF) | (foreground & 0xFF000000);
  };
  // Nearest tones first (the lower of two as near): the first that reads is the answer, so the
  // solver runs a few times instead of for every tone (the themes are built at start). Where none
  // reads, the one that reads best (the lowest such tone).
  std::array<int, 101> tones{};
  std::iota(tones.begin(), tones.end(), 0);
  std::stable_sort(tones.begin(), tones.end(),
                   [&](int a, int b) { return std::abs(a - hct.tone()) < std::abs(b - hct.tone()); });
  color::Argb best = foreground;
  double bestRatio = worse(foreground);
  int bestTone = -1;  // the foreground's own
  for (int tone : tones) {
    const color::Argb candidate = atTone(tone);
    const double candidateRatio = worse(candidate);
    if (candidateRatio >= ratio) return candidate;
    if (candidateRatio > bestRatio || (candidateRatio == bestRatio && bestTone > tone)) {
      best = candidate;
      bestRatio = candidateRatio;
      bestTone = tone;
    }
  }
  return best;
}

std::span<const TextOnBackground> textOnBackgroundPairs() { return kPairs; }

std::optional<color::Argb> themeColor(const AppTheme& theme, std::string_view name) {
  for (const ColorRole& role : kColorRoles)
    if (role.name == name) return theme.colorScheme.*role.member;
  if (name == "scaffoldBackgroundColor") return theme.scaffoldBackgroundColor;
  if (name == "cardColor") return theme.cardColor;
  if (name == "primaryForeground") return theme.primaryForeground;
  if (name == "textButtonForeground") return theme.textButtonForeground;
  if (name == "titleSmall") return theme.textTheme.titleSmall.color;
  if (name == "headlineSmall") return theme.textTheme.headlineSmall.color;
  if (name == "appBarTitle") return theme.appBar.titleStyle.color;
  if (name == "labelLarge") return theme.textTheme.labelLarge.color;
  if (name == "waveForeground") return theme.waveHeader.foreground;
  if (name == "waveTrack") return theme.waveHeader.track;
  return std::nullopt;
}

}  // namespace morvik
