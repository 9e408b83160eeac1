/*
 * Measures the contrast of text on its background in all looks, and checks the functions that move
 * a colour to a readable tone. themes() builds the looks from the built-in schemes, a sample
 * school's record and a scheme made to fail; the list of text and background pairs gives names,
 * which themeColor() turns into each look's colours. The last tests check the ratio itself and
 * then compare readableOnBoth() with a plain search through the whole tones.
 */
#include "utils/themes/built_in_color_schemes.h"
#include "utils/themes/material_bridge.h"
#include "utils/themes/readable_colors.h"
#include "utils/themes/theme_builders.h"
#include "utils/themes/color/hct.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>

#include <cmath>
#include <string>
#include <vector>

using namespace morvik;

namespace {

struct NamedTheme {
  std::string name;
  AppTheme theme;
};

// Walks the record with a stack of its own until an object has the key, at whatever depth it lies.
// The result is null if the file can't be opened, isn't valid JSON or lacks the key.
nlohmann::ordered_json sampleSchoolScheme(const char* key) {
  QFile file(QStringLiteral(SAMPLE_STUDENT_JSON));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // With exceptions switched off, broken JSON becomes a discarded value, which has no key and
  // nothing below it to search.
  const auto student = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
  // The first white label in the learner's record.
  std::vector<const nlohmann::ordered_json*> pending{&student};
  while (!pending.empty()) {
    // The pointers lead into student, which must stay unchanged and alive during the walk; the
    // match is returned as a copy.
    const nlohmann::ordered_json* node = pending.back();
    pending.pop_back();
    if (node->is_object() && node->contains(key)) return (*node)[key];
    for (const auto& child : *node)
      if (child.is_structured()) pending.push_back(&child);
  }
  return {};
}

// A school's own colours that fail: pale primary with white text, pastel containers with white.
nlohmann::ordered_json failingSchoolScheme() {
  return {{"primary", "#26C6DA"},           {"on_primary", "#FFFFFF"},
          {"primary_container", "#B2EBF2"}, {"on_primary_container", "#FFFFFF"},
          {"secondary_container", "#FFE082"}, {"on_secondary_container", "#FFFFFF"},
          {"surface", "#FAFAFA"},           {"on_surface", "#9E9E9E"},
          {"on_surface_variant", "#BDBDBD"}, {"error", "#FF8A80"}, {"on_error", "#FFFFFF"}};
}

std::vector<NamedTheme> themes() {
  std::vector<NamedTheme> all{{"light", buildLightTheme()},
                              {"dark", buildDarkTheme()},
                              {"dark OLED", buildDarkTheme(std::nullopt, {}, true)}};
  const auto light = sampleSchoolScheme("light_color_scheme");
  const auto dark = sampleSchoolScheme("dark_color_scheme");
  // Null means that the sample wasn't found; recorded here, so that the cause shows and not only
  // odd colours later on.
  EXPECT_FALSE(light.is_null());
  EXPECT_FALSE(dark.is_null());
  all.push_back({"sample school light", buildLightTheme(V2MaterialBridge::toMaterial(light, Brightness::light))});
  all.push_back({"sample school dark", buildDarkTheme(V2MaterialBridge::toMaterial(dark, Brightness::dark))});
  all.push_back({"sample school dark OLED",
                 buildDarkTheme(V2MaterialBridge::toMaterial(dark, Brightness::dark), {}, true)});
  // The same failing colours go through both builders, so each has to repair them against its own
  // page and cards.
  all.push_back({"failing school light",
                 buildLightTheme(V2MaterialBridge::toMaterial(failingSchoolScheme(), Brightness::light))});
  all.push_back({"failing school dark",
                 buildDarkTheme(V2MaterialBridge::toMaterial(failingSchoolScheme(), Brightness::dark))});
  return all;
}

}  // namespace

TEST(ThemeContrast, EveryTextOnItsBackgroundReadsInEveryLook) {
  for (const NamedTheme& look : themes()) {
    for (const TextOnBackground& pair : textOnBackgroundPairs()) {
      const auto text = themeColor(look.theme, pair.text);
      const auto background = themeColor(look.theme, pair.background);
      // Stops at a name that the look can't resolve, since both optionals are dereferenced below.
      ASSERT_TRUE(text && background) << pair.text << " / " << pair.background;
      // Large text gets by with a lower ratio than body text, so each pair carries its size.
      const double needed = pair.size == TextSize::body ? kBodyTextContrast : kLargeTextContrast;
      EXPECT_GE(contrastRatio(*text, *background), needed)
          << look.name << ": " << pair.text << " on " << pair.background << std::hex << " (" << *text << " on "
          << *background << ")";
    }
    const auto& button = look.theme.filledButton;
    // The label colour is optional, and the default light look leaves it unset; there is then
    // nothing to measure.
    if (button.foreground) {
      EXPECT_GE(contrastRatio(*button.foreground, button.background), kBodyTextContrast) << look.name;
    }
  }
}

TEST(ThemeContrast, ASchoolKeepsItsPrimaryWhenItsOwnTextColoursFail) {
  const ColorScheme school = V2MaterialBridge::toMaterial(failingSchoolScheme(), Brightness::light);
  const AppTheme theme = buildLightTheme(school);
  // The school's "#26C6DA" comes back opaque and otherwise unchanged: backgrounds stay, and the
  // text on them gives way.
  EXPECT_EQ(theme.colorScheme.primary, 0xFF26C6DAu);
  EXPECT_EQ(theme.colorScheme.primaryContainer, 0xFFB2EBF2u);
  // White on this primary reaches only about 2.1 to 1, so it can't remain the text colour.
  EXPECT_NE(theme.colorScheme.onPrimary, 0xFFFFFFFFu);
  // colours that already read stay as the school gave them
  const ColorScheme sample = V2MaterialBridge::toMaterial(sampleSchoolScheme("light_color_scheme"), Brightness::light);
  // Equality of the whole scheme shows that no role was moved, not even slightly.
  EXPECT_EQ(withReadableOnRoles(sample), sample);
}

TEST(ThemeContrast, RatiosFollowWcag) {
  // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
  // 1.05 / 0.05 = 21, and equal colours give 1.
  EXPECT_NEAR(contrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 0.01);
  EXPECT_NEAR(contrastRatio(0xFFFFFFFF, 0xFFFFFFFF), 1.0, 0.001);
  // Just below the 4.5 that WCAG asks of body text, so an error in the channel weights or the
  // gamma curve would show.
  EXPECT_NEAR(contrastRatio(0xFF777777, 0xFFFFFFFF), 4.48, 0.01);
  // a colour that reads is kept; one that does not keeps its hue at another tone
  EXPECT_EQ(readableOn(0xFF000000, 0xFFFFFFFF), 0xFF000000u);
  // This orange reaches about 3.2 to 1 on white, too little for body text, so it has to move.
  const color::Argb moved = readableOn(0xFFFF5722, 0xFFFFFFFF);
  EXPECT_GE(contrastRatio(moved, 0xFFFFFFFF), kBodyTextContrast);
  EXPECT_GT((moved >> 16) & 0xFF, moved & 0xFF);  // still an orange-brown, red above blue
  // a see-through colour is left alone
  EXPECT_EQ(readableOn(0x00000000, 0x00000000), 0x00000000u);
}

TEST(ThemeContrast, ReadableOnBothTakesTheNearestToneThatReadsOnBoth) {
  struct Case {
    color::Argb foreground, first, second;
    double ratio;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFF1565C0, 0xFFF5F5F5, kLargeTextContrast},  // white on a blue and a light page
      {0xFF90CAF9, 0xFF0D47A1, 0xFF1E88E5, kLargeTextContrast},  // a light blue on a dark and a mid blue
      {0xFFFF5722, 0xFFFFFFFF, 0xFFFAFAFA, kBodyTextContrast},   // orange on two whites
      {0xCC777777, 0xFF000000, 0xFF202020, kLargeTextContrast},  // see-through grey on two darks
  };
  for (const Case& c : cases) {
    // The lower of the two ratios; if that one reaches the limit, the colour reads on both
    // backgrounds.
    const auto worse = [&](color::Argb colour) {
      return std::min(contrastRatio(colour, c.first), contrastRatio(colour, c.second));
    };
    const color::Argb result = readableOnBoth(c.foreground, c.first, c.second, c.ratio);
    EXPECT_GE(worse(result), c.ratio) << std::hex << c.foreground;
    // Only the tone may change, not the transparency: 0xCC777777 must keep its 0xCC.
    EXPECT_EQ(result >> 24, c.foreground >> 24);
    // No tone nearer the foreground's own reads on both.
    const color::Hct hct = color::Hct::fromArgb(c.foreground);
    // How far the tone was moved, measured on the finished colour.
    const double distance = std::abs(color::Hct::fromArgb(result).tone() - hct.tone());
    for (int tone = 0; tone <= 100; ++tone) {
      // Skips tones that aren't clearly nearer; the half tone allows for rounding to 8-bit
      // channels. For white at tone 100 and a result at tone 40, the distance is 60: tone 41 is
      // tested, as 59.5 is below 60, and tone 40 is skipped.
      if (std::abs(tone - hct.tone()) + 0.5 >= distance) continue;
      // Takes the colour from the tone and the alpha from the foreground, to get the same kind of
      // colour that the function returns.
      const color::Argb nearer = (color::Hct::from(hct.hue(), hct.chroma(), tone).toArgb() & 0x00FFFFFF) |
                                 (c.foreground & 0xFF000000);
      EXPECT_LT(worse(nearer), c.ratio) << std::hex << c.foreground << " at tone " << std::dec << tone;
    }
  }
  // A colour that reads on both stays; where no tone reads, the best of the two ratios.
  EXPECT_EQ(readableOnBoth(0xFF000000, 0xFFFFFFFF, 0xFFF0F0F0, kBodyTextContrast), 0xFF000000u);
  const auto onBlackAndWhite = [](color::Argb colour) {
    return std::min(contrastRatio(colour, 0xFF000000), contrastRatio(colour, 0xFFFFFFFF));
  };
  // No colour can reach 7 here: on black and white together the best is the square root of 21,
  // about 4.58, where both ratios are equal. This forces the fallback.
  const color::Argb best = readableOnBoth(0xFF808080, 0xFF000000, 0xFFFFFFFF, 7.0);
  const color::Hct grey = color::Hct::fromArgb(0xFF808080);
  // The fallback must do at least as well as each whole tone of the same hue and chroma.
  for (int tone = 0; tone <= 100; ++tone)
    EXPECT_LE(onBlackAndWhite(color::Hct::from(grey.hue(), grey.chroma(), tone).toArgb()), onBlackAndWhite(best));
}

