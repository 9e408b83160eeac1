/*
 * Builds the light and dark looks and compares them setting by setting. Expected colours are
 * either fixed numbers or come from the same helpers the look relies on, tintedSurface(),
 * readableOn() and withReadableOnRoles(), so these tests show which role goes through which helper
 * with which strength. The later tests give white-label schemes and check where their colours
 * replace the fixed built-in ones, and where they don't.
 */
#include "utils/themes/theme_builders.h"
#include "utils/themes/built_in_color_schemes.h"
#include "utils/themes/readable_colors.h"
#include "utils/themes/surface_tint.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

// A white-label scheme that happens to have the seed as primary.
ColorScheme whiteLabelWithSeedPrimary(const ColorScheme& base) {
  ColorScheme scheme = base;
  // The flag says white label while the primary says built-in, so a look that judged by the
  // primary would be caught.
  scheme.builtIn = false;
  scheme.primary = kSeedColor;
  return scheme;
}

}  // namespace

TEST(LightTheme, AppliesEverySettingOfTheLook) {
  const AppTheme theme = buildLightTheme(std::nullopt, QStringLiteral("Source Serif Pro"));
  const ColorScheme& scheme = theme.colorScheme;
  // The default scheme is not used as it stands: its text roles are first made readable on the
  // card and the page.
  EXPECT_EQ(scheme, withReadableOnRoles(kColorSchemeLight(), {theme.cardColor, theme.scaffoldBackgroundColor}));
  EXPECT_EQ(scheme.primary, kSeedColor);
  EXPECT_EQ(theme.fontFamily, QStringLiteral("Source Serif Pro"));
  EXPECT_EQ(theme.fontFamilyFallback, QStringLiteral("Roboto"));
  EXPECT_EQ(theme.primaryColor, kSeedColor);
  EXPECT_EQ(theme.secondaryHeaderColor, kSeedColor);
  // Cards are tinted at 1.5 and input fields, further down, at 0.7, both from the finished scheme.
  EXPECT_EQ(theme.cardColor, tintedSurface(scheme, 1.5));
  EXPECT_EQ(theme.cardElevation, 0);
  EXPECT_EQ(theme.scaffoldBackgroundColor, 0xFFFFFBFFu);
  EXPECT_EQ(theme.iconColor, kSeedColor);
  // A fixed colour of the built-in look; a white label leaves this setting empty.
  EXPECT_EQ(theme.navigationBarBackground, 0xFFF8EBEBu);
  EXPECT_EQ(theme.filledButton.background, kSeedColor);
  EXPECT_EQ(theme.filledButton.foreground, std::nullopt);
  EXPECT_EQ(theme.chipCheckmarkColor, scheme.onSurfaceVariant);
  // small text in the seed's hue, dark enough to read on the page and the cards
  const color::Argb primaryText = readableOn(readableOn(kSeedColor, theme.cardColor), theme.scaffoldBackgroundColor);
  // Shows that the seed fails as small text on the card or the page, so the checks below can tell
  // the adjusted colour from the plain seed.
  EXPECT_NE(primaryText, kSeedColor);
  EXPECT_EQ(theme.primaryForeground, primaryText);
  EXPECT_EQ(theme.textButtonForeground, primaryText);
  EXPECT_EQ(theme.outlinedButton.foreground, primaryText);
  // Only the label needs the darker tone; the outline keeps the seed.
  EXPECT_EQ(theme.outlinedButton.outline, kSeedColor);
  EXPECT_EQ(theme.outlinedButton.outlineWidth, 1);
  EXPECT_FALSE(theme.inputDecoration.filled);
  EXPECT_EQ(theme.inputDecoration.fillColor, tintedSurface(scheme, 0.7));
  EXPECT_EQ(theme.inputDecoration.hintColor, 0x73000000u);
  EXPECT_EQ(theme.inputDecoration.borderRadius, 8);
  EXPECT_EQ(theme.listTile.horizontalPadding, 24);
  EXPECT_EQ(theme.listTile.verticalPadding, 0);
  EXPECT_EQ(theme.appBar.background, 0xFFFFFBFFu);
  // The values are size, weight, letter spacing, line height and colour; nullopt leaves the line
  // height unset.
  EXPECT_EQ(theme.appBar.titleStyle, (TextStyle{22, 700, -0.5, std::nullopt, kSeedColor}));
  EXPECT_EQ(theme.dialogTitleStyle, (TextStyle{22, 400, 0, std::nullopt, scheme.onSurface}));
  const TextTheme& text = theme.textTheme;
  // the seed on the page reads as a title, on a card a deeper tone of it does
  const color::Argb title = readableOn(kSeedColor, theme.cardColor, kLargeTextContrast);
  EXPECT_NE(title, kSeedColor);
  // The line height is a factor, 32 / 24 = 1.33; with two whole numbers the division would give 1.
  EXPECT_EQ(text.headlineSmall, (TextStyle{21, 600, -0.2, 32.0 / 24, title}));
  EXPECT_EQ(text.titleLarge.weight, 800);
  EXPECT_EQ(text.titleMedium.letterSpacing, 0);
  EXPECT_EQ(text.titleMedium.lineHeight, 1.0);
  EXPECT_EQ(text.titleSmall.color, primaryText);
  EXPECT_EQ(text.labelLarge.color, primaryText);
  EXPECT_EQ(text.bodyMedium.color, scheme.onSurface);
}

TEST(DarkTheme, AppliesEverySettingOfTheLook) {
  const AppTheme theme = buildDarkTheme();
  // The dark text roles are made readable on the fixed card colour and on the scheme's own
  // surface, which is also the page.
  EXPECT_EQ(theme.colorScheme, withReadableOnRoles(kColorSchemeDark(), {kBuiltInDarkCardColor, kColorSchemeDark().surface}));
  EXPECT_EQ(theme.primaryForeground, kSeedColor);  // the seed reads on the dark page and cards
  EXPECT_EQ(theme.cardColor, kBuiltInDarkCardColor);
  EXPECT_EQ(theme.scaffoldBackgroundColor, kColorSchemeDark().surface);
  EXPECT_EQ(theme.iconColor, std::nullopt);
  EXPECT_EQ(theme.navigationBarBackground, 0xFF221715u);
  EXPECT_EQ(theme.filledButton.background, kSeedColor);
  // paper white on the seed is too faint for a label: the label takes a tone that reads
  EXPECT_EQ(theme.filledButton.foreground, readableOn(0xFFFFFBFF, kSeedColor));
  EXPECT_EQ(theme.inputDecoration.fillColor, kBuiltInDarkCardColor);
  EXPECT_EQ(theme.inputDecoration.hintColor, std::nullopt);
  // An alpha of 0 makes the app bar fully see-through.
  EXPECT_EQ(theme.appBar.background, 0x00000000u);
  EXPECT_EQ(theme.appBar.iconColor, kSeedColor);
  EXPECT_EQ(theme.textTheme.headlineSmall.size, 21);
}

TEST(DarkTheme, OledMakesThePageBlackButKeepsTheCards) {
  const AppTheme theme = buildDarkTheme(std::nullopt, {}, true);
  // The black goes into the scheme as well as the page, so whatever reads the surface role gets it
  // too.
  EXPECT_EQ(theme.colorScheme.surface, 0xFF000000u);
  EXPECT_EQ(theme.scaffoldBackgroundColor, 0xFF000000u);
  EXPECT_EQ(theme.cardColor, kBuiltInDarkCardColor);

  ColorScheme whiteLabel = whiteLabelWithSeedPrimary(builtInDarkScheme());
  // Neither black nor the built-in surface, so that the page turning black can only come from the
  // OLED setting.
  whiteLabel.surface = 0xFF202020;
  const AppTheme tinted = buildDarkTheme(whiteLabel, {}, true);
  EXPECT_EQ(tinted.scaffoldBackgroundColor, 0xFF000000u);
  // The card tint is expected from the scheme as given, with surface 0xFF202020, not from the
  // blackened one.
  EXPECT_EQ(tinted.cardColor, tintedSurface(whiteLabel, 1));
}

TEST(Themes, AWhiteLabelPrimaryEqualToTheSeedIsNotBuiltIn) {
  const ColorScheme light = whiteLabelWithSeedPrimary(builtInLightScheme());
  const AppTheme lightTheme = buildLightTheme(light);
  // Left empty although the primary is the seed: the fixed bar colour belongs to the built-in
  // scheme alone.
  EXPECT_EQ(lightTheme.navigationBarBackground, std::nullopt);
  EXPECT_EQ(lightTheme.cardColor, tintedSurface(light, 1.5));

  const ColorScheme dark = whiteLabelWithSeedPrimary(builtInDarkScheme());
  const AppTheme darkTheme = buildDarkTheme(dark);
  EXPECT_EQ(darkTheme.navigationBarBackground, std::nullopt);
  EXPECT_EQ(darkTheme.cardColor, tintedSurface(dark, 1));
  // Makes sure that the tinted card really differs from the fixed one; if the two were equal, the
  // line above would prove nothing.
  EXPECT_NE(darkTheme.cardColor, kBuiltInDarkCardColor);
}

TEST(DarkTheme, CheckMarkComesFromTheDefaultDarkSchemeWhateverIsGiven) {
  ColorScheme given = builtInDarkScheme();
  // A colour unlike the default's, so the check shows which scheme the mark was taken from.
  given.onSurfaceVariant = 0xFF123456;
  EXPECT_EQ(buildDarkTheme(given).chipCheckmarkColor, kColorSchemeDark().onSurfaceVariant);
  // the light look takes its own scheme's, made readable on its page
  const AppTheme light = buildLightTheme(given);
  // Compared with the finished scheme rather than the given one, since the role may have been
  // moved to another tone to be readable.
  EXPECT_EQ(light.chipCheckmarkColor, light.colorScheme.onSurfaceVariant);
}
