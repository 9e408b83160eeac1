/*
 * Starts from a copy of the target theme and overwrites its colours with mixes of both themes.
 * Whatever isn't overwritten therefore has the target's value at once, even at t = 0. A colour
 * field added to the theme jumps instead of fading until it gets a line here, unless it is a role
 * in the shared role list.
 */
#include "theme_blend.h"

#include <algorithm>
#include <cmath>

namespace morvik {
namespace {

// Mixes the four bytes separately, alpha like the rest and without premultiplying. A byte going
// from 0x20 to 0x60 is 32 + 64 * 0.25 = 48, or 0x30, at t = 0.25.
color::Argb blend(color::Argb from, color::Argb to, double t) {
  color::Argb result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    // The clamp keeps a t outside 0 to 1 from pushing a channel beyond its byte and into the
    // neighbouring one.
    const auto channel = static_cast<color::Argb>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
    result |= channel << shift;
  }
  return result;
}

std::optional<color::Argb> blend(const std::optional<color::Argb>& from, const std::optional<color::Argb>& to,
                                 double t) {
  // Absent on both sides stays absent, so the control keeps its default during the fade. Absent on
  // one side counts as 0: 0xFF204060 fading to nothing is 0x80102030 at t = 0.5. At t = 1 that
  // gives a transparent colour, not an absent one.
  if (!from && !to) return std::nullopt;
  return blend(from.value_or(0), to.value_or(0), t);
}

// The second argument is both input and output: it must still hold the target's colour when
// called, so blend a style only once per result.
void blendText(const TextStyle& from, TextStyle& to, double t) { to.color = blend(from.color, to.color, t); }

void blendText(const TextTheme& from, TextTheme& to, double t) {
  // A text style left out of this list would take the target's colour at once.
  for (auto member : {&TextTheme::displayLarge, &TextTheme::displayMedium, &TextTheme::displaySmall,
                      &TextTheme::headlineLarge, &TextTheme::headlineMedium, &TextTheme::headlineSmall,
                      &TextTheme::titleLarge, &TextTheme::titleMedium, &TextTheme::titleSmall, &TextTheme::bodyLarge,
                      &TextTheme::bodyMedium, &TextTheme::bodySmall, &TextTheme::labelLarge, &TextTheme::labelMedium,
                      &TextTheme::labelSmall})
    blendText(from.*member, to.*member, t);
}

}  // namespace

AppTheme blendThemes(const AppTheme& from, const AppTheme& to, double t) {
  AppTheme result = to;
// Expands to one assignment for each entry of the role list; the key isn't needed here.
#define MORVIK_BLEND_ROLE(name, key) result.colorScheme.name = blend(from.colorScheme.name, to.colorScheme.name, t);
  MORVIK_COLOR_ROLES(MORVIK_BLEND_ROLE)
#undef MORVIK_BLEND_ROLE
  result.primaryColor = blend(from.primaryColor, to.primaryColor, t);
  result.primaryForeground = blend(from.primaryForeground, to.primaryForeground, t);
  result.secondaryHeaderColor = blend(from.secondaryHeaderColor, to.secondaryHeaderColor, t);
  result.cardColor = blend(from.cardColor, to.cardColor, t);
  result.scaffoldBackgroundColor = blend(from.scaffoldBackgroundColor, to.scaffoldBackgroundColor, t);
  result.iconColor = blend(from.iconColor, to.iconColor, t);
  result.navigationBarBackground = blend(from.navigationBarBackground, to.navigationBarBackground, t);
  result.filledButton.background = blend(from.filledButton.background, to.filledButton.background, t);
  result.filledButton.foreground = blend(from.filledButton.foreground, to.filledButton.foreground, t);
  result.textButtonForeground = blend(from.textButtonForeground, to.textButtonForeground, t);
  result.outlinedButton.foreground = blend(from.outlinedButton.foreground, to.outlinedButton.foreground, t);
  result.outlinedButton.outline = blend(from.outlinedButton.outline, to.outlinedButton.outline, t);
  result.chipCheckmarkColor = blend(from.chipCheckmarkColor, to.chipCheckmarkColor, t);
  result.waveHeader.foreground = blend(from.waveHeader.foreground, to.waveHeader.foreground, t);
  result.waveHeader.track = blend(from.waveHeader.track, to.waveHeader.track, t);
  result.inputDecoration.fillColor = blend(from.inputDecoration.fillColor, to.inputDecoration.fillColor, t);
  result.inputDecoration.hintColor = blend(from.inputDecoration.hintColor, to.inputDecoration.hintColor, t);
  result.appBar.background = blend(from.appBar.background, to.appBar.background, t);
  result.appBar.iconColor = blend(from.appBar.iconColor, to.appBar.iconColor, t);
  // These styles came with the copy of the target, so they already have its sizes and weights and
  // only the colour changes.
  blendText(from.appBar.titleStyle, result.appBar.titleStyle, t);
  blendText(from.dialogTitleStyle, result.dialogTitleStyle, t);
  blendText(from.textTheme, result.textTheme, t);
  return result;
}

}  // namespace morvik
