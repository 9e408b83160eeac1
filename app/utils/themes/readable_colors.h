#pragma once
// Text that reads: WCAG 2.1 contrast between two colours, the pairs of theme colours that the
// views set text on, and "on" colours moved in tone until they reach the ratio.

#include "app_theme.h"
#include "color_scheme.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace morvik {

inline constexpr double kBodyTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;  // large text and symbols

double contrastRatio(color::Argb a, color::Argb b);

// The foreground itself when it has the ratio against the background; otherwise the colour of
// its hue and chroma at the nearest tone that has it.
color::Argb readableOn(color::Argb foreground, color::Argb background, double ratio = kBodyTextContrast);

// Every "on" role readable as body text on the role it stands on, and the page's text roles
// (onSurface, onSurfaceVariant, error) also on each of the page backgrounds given (cards, page).
// Primary and the other fill roles stay.
ColorScheme withReadableOnRoles(ColorScheme scheme, std::initializer_list<color::Argb> pageBackgrounds = {});

// The foreground itself when it has the ratio against both backgrounds; otherwise its hue and
// chroma at the tone nearest its own that has it against both, or at the tone with the best of
// the two ratios when none has.
color::Argb readableOnBoth(color::Argb foreground, color::Argb first, color::Argb second, double ratio);

enum class TextSize { body, large };

// A text colour on a background, both by name: a scheme role ("onSurface") or one of the theme's
// own colours (see themeColor).
struct TextOnBackground {
  std::string_view text;
  std::string_view background;
  TextSize size;
};

// Every pair the views show text or symbols in.
std::span<const TextOnBackground> textOnBackgroundPairs();

// A colour of the theme by name: a scheme role, "scaffoldBackgroundColor", "cardColor",
// "primaryForeground", "textButtonForeground", "appBarTitle", "waveForeground", "waveTrack" or a
// text style's name ("titleSmall", "headlineSmall", "labelLarge"); nothing for an unknown name.
std::optional<color::Argb> themeColor(const AppTheme& theme, std::string_view name);

}  // namespace morvik
