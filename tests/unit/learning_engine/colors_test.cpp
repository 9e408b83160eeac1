/*
 * Checks how the hex colours of compartments become the colours shown on a card. CompartmentColor
 * blends one compartment's colour with the card; gradeColor first picks the compartment from a
 * percentage, and the school's red, orange and green pick theirs by position. Fixed fallback
 * colours step in where no compartment fits.
 */
#include "engine_fixture.h"

#include "provider/learning/compartment_colors.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

V2LearningAlgorithm coloured(const QStringList& lightColors) {
  V2LearningAlgorithm rules = test::algorithm(std::vector<std::optional<qint64>>(lightColors.size(), 1));
  for (qsizetype i = 0; i < lightColors.size(); ++i) {
    rules.compartments[i].colorLight = lightColors[i];
    rules.compartments[i].colorDark = QStringLiteral("#000000");
  }
  return rules;
}

constexpr CardTheme kWhiteCard{0xFFFFFFFF, true};

TEST(CompartmentColors, BlendsTowardsTheCompartmentAtEightyFivePercent) {
  V2LearningAlgorithmCompartment green;
  // The leading # may be missing. Green is 255 in both colours and stays so; red and blue become
  // 0.15 * 255 = 38.25, rounded to 38.
  green.colorLight = QStringLiteral("00FF00");
  const color::Argb blended = CompartmentColor::color(green, kWhiteCard);
  EXPECT_EQ(blended, color::argbFromRgb(38, 255, 38));  // 0.15 of the white card's red and blue
  // Blending a colour with itself changes nothing, so a card in the fallback's own pink shows the
  // fallback unmixed.
  green.colorLight = QStringLiteral("not a colour");
  EXPECT_EQ(CompartmentColor::color(green, {0xFFFF4081, true}), 0xFFFF4081u);  // pink accent over pink
}

TEST(CompartmentColors, GradeColourRoundsTheLevelBandUp) {
  // Four compartments make three bands above level 0. 33.3 % gives 0.999, rounded up to 1; 33.34 %
  // gives 1.0002, rounded up to 2; 150 % is held at the last compartment, 3.
  const V2LearningAlgorithm rules = coloured({"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"});
  const CardTheme opaque{0xFF000000, true};
  const auto colourAt = [&](int position) { return CompartmentColor::color(rules.compartments[position], opaque); };
  EXPECT_EQ(DrivingSchoolColors::gradeColor(rules, 0, opaque), colourAt(0));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(rules, 33.3, opaque), colourAt(1));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(rules, 33.34, opaque), colourAt(2));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(rules, 100, opaque), colourAt(3));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(rules, 150, opaque), colourAt(3));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(coloured({"#FF0000"}), 0, opaque),
            CompartmentColor::color(coloured({"#FF0000"}).compartments[0], opaque));
  EXPECT_EQ(DrivingSchoolColors::gradeColor(V2LearningAlgorithm(), 10, opaque), kFallbackGreen);
  const std::vector<color::Argb> topFirst = DrivingSchoolColors::regularCompartmentsColors(rules, opaque);
  ASSERT_EQ(topFirst.size(), 4u);
  EXPECT_EQ(topFirst.front(), colourAt(3));
}

TEST(CompartmentColors, SchoolColoursFallBackWhereCompartmentsAreMissing) {
  V2DrivingSchool none = test::school(V2LearningAlgorithm());
  EXPECT_EQ(V2DrivingSchoolExtension::red(none, kWhiteCard), kFallbackRed);
  EXPECT_EQ(V2DrivingSchoolExtension::orange(none, kWhiteCard), kFallbackOrange);
  EXPECT_EQ(V2DrivingSchoolExtension::green(none, kWhiteCard), kFallbackGreen);
  // A single compartment is both the lowest and the highest, so red and green agree, and no middle
  // one is left for orange.
  V2DrivingSchool one = test::school(coloured({"#123456"}));
  EXPECT_EQ(V2DrivingSchoolExtension::red(one, kWhiteCard), V2DrivingSchoolExtension::green(one, kWhiteCard));
  EXPECT_EQ(V2DrivingSchoolExtension::orange(one, kWhiteCard), kFallbackOrange);
}

}  // namespace
}  // namespace morvik
