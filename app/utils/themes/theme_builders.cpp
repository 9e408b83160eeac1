#include "theme_builders.h"

#include "built_in_color_schemes.h"
#include "readable_colors.h"
#include "surface_tint.h"

namespace morvik {
namespace {

constexpr color::Argb kPaperWhite = 0xFFFFFBFF;
constexpr color::Argb kLightHint = 0x73000000;
constexpr color::Argb kTransparent = 0x00000000;

TextStyle style(double size, int weight, double letterSpacing, double lineHeight, color::Argb color) {
  return {size, weight, letterSpacing, lineHeight, color};
}

// What both looks share; the colours that differ are set by the builders.
AppTheme commonTheme(const ColorScheme& scheme, const QString& fontFamily) {
  AppTheme theme;
  theme.colorScheme = scheme;
  theme.fontFamily = fontFamily;
  const color::Argb primary = scheme.primary;
  theme.primaryColor = primary;
  theme.secondaryHeaderColor = primary;
  theme.filledButton.background = primary;
  theme.textButtonForeground = primary;
  theme.outlinedButton.foreground = primary;
  theme.outlinedButton.outline = primary;
  theme.appBar.iconColor = primary;
  theme.appBar.titleStyle = {22, 700, -0.5, std::nullopt, primary};
  theme.dialogTitleStyle = {22, 400, 0, std::nullopt, scheme.onSurface};

  TextTheme& text = theme.textTheme;
  text = materialTextTheme(scheme.onSurface);
  text.headlineSmall.color = primary;
  text.headlineSmall.size = 21;
  text.headlineSmall.weight = 600;
  text.headlineSmall.letterSpacing = -0.2;
  text.titleLarge.weight = 800;
  text.titleMedium.letterSpacing = 0;
  text.titleMedium.lineHeight = 1.0;
  text.titleSmall.color = primary;
  text.labelLarge.color = primary;
  return theme;
}

// Text in the primary colour reads on the page and on cards: body text at 4.5:1, titles and
// the app bar's icons at 3:1; the primary itself where it does.
void makePrimaryTextReadable(AppTheme& theme) {
  const color::Argb page = theme.scaffoldBackgroundColor, card = theme.cardColor;
  const color::Argb text = readableOn(readableOn(theme.primaryColor, card), page);
  const color::Argb title = readableOn(readableOn(theme.primaryColor, card, kLargeTextContrast), page, kLargeTextContrast);
  theme.appBar.titleStyle.color = readableOn(theme.primaryColor, page, kLargeTextContrast);
  theme.appBar.iconColor = theme.appBar.titleStyle.color;
  theme.textTheme.headlineSmall.color = title;
  theme.primaryForeground = text;
  theme.textButtonForeground = text;
  theme.outlinedButton.foreground = text;
  theme.textTheme.titleSmall.color = text;
  theme.textTheme.labelLarge.color = text;
}

// The Part's paper white for the gauge and its figures, where it reads on the primary and on the
// page; the ring behind in the primary-fixed-dim colour (the primary without one), apart from both
// the primary and the value.
void makeWaveHeaderReadable(AppTheme& theme) {
  const color::Argb primary = theme.colorScheme.primary;
  const color::Argb page = theme.scaffoldBackgroundColor;
  theme.waveHeader.foreground = readableOnBoth(kPaperWhite, primary, page, kLargeTextContrast);
  const color::Argb dim = theme.colorScheme.primaryFixedDim >> 24 ? theme.colorScheme.primaryFixedDim : primary;
  theme.waveHeader.track = readableOnBoth(dim, primary, theme.waveHeader.foreground, kLargeTextContrast);
}

}  // namespace

TextTheme materialTextTheme(color::Argb c) {
  return {
      style(57, 400, -0.25, 64.0 / 57, c), style(45, 400, 0, 52.0 / 45, c),    style(36, 400, 0, 44.0 / 36, c),
      style(32, 400, 0, 40.0 / 32, c),     style(28, 400, 0, 36.0 / 28, c),    style(24, 400, 0, 32.0 / 24, c),
      style(22, 400, 0, 28.0 / 22, c),     style(16, 500, 0.15, 1.5, c),       style(14, 500, 0.1, 20.0 / 14, c),
      style(16, 400, 0.5, 1.5, c),         style(14, 400, 0.25, 20.0 / 14, c), style(12, 400, 0.4, 16.0 / 12, c),
      style(14, 500, 0.1, 20.0 / 14, c),   style(12, 500, 0.5, 16.0 / 12, c),  style(11, 500, 0.5, 16.0 / 11, c),
  };
}

AppTheme buildLightTheme(const std::optional<ColorScheme>& given, const QString& fontFamily) {
  const ColorScheme chosen = given.value_or(kColorSchemeLight());
  const color::Argb cardColor = tintedSurface(chosen, 1.5);
  // A scheme keeps its primary; the colours of text on it and on the page are chosen to read.
  const ColorScheme scheme = withReadableOnRoles(chosen, {cardColor, kPaperWhite});
  AppTheme theme = commonTheme(scheme, fontFamily);
  theme.cardColor = cardColor;
  theme.scaffoldBackgroundColor = kPaperWhite;
  theme.iconColor = scheme.primary;
  if (scheme.builtIn) theme.navigationBarBackground = 0xFFF8EBEB;
  theme.chipCheckmarkColor = scheme.onSurfaceVariant;
  theme.inputDecoration.fillColor = tintedSurface(scheme, 0.7);
  theme.inputDecoration.hintColor = kLightHint;
  theme.appBar.background = kPaperWhite;
  makePrimaryTextReadable(theme);
  makeWaveHeaderReadable(theme);
  return theme;
}

AppTheme buildDarkTheme(const std::optional<ColorScheme>& given, const QString& fontFamily, bool oled) {
  const ColorScheme original = given.value_or(kColorSchemeDark());
  ColorScheme chosen = original;
  if (oled) chosen.surface = 0xFF000000;
  // Cards keep the colour of the scheme before the OLED change.
  const color::Argb cardColor = original.builtIn ? kBuiltInDarkCardColor : tintedSurface(original, 1);
  const ColorScheme scheme = withReadableOnRoles(chosen, {cardColor, chosen.surface});
  AppTheme theme = commonTheme(scheme, fontFamily);
  theme.cardColor = cardColor;
  theme.scaffoldBackgroundColor = scheme.surface;
  if (scheme.builtIn) theme.navigationBarBackground = 0xFF221715;
  theme.filledButton.foreground = readableOn(kPaperWhite, theme.filledButton.background);
  // The dark look always takes the check mark of the current default dark scheme.
  theme.chipCheckmarkColor = kColorSchemeDark().onSurfaceVariant;
  theme.inputDecoration.fillColor = theme.cardColor;
  theme.appBar.background = kTransparent;
  makePrimaryTextReadable(theme);
  makeWaveHeaderReadable(theme);
  return theme;
}

}  // namespace morvik
