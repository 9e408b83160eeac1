/*
 * Checks the colour, theme and white-label models by reading small JSON texts and inspecting both
 * the fields and what toJson writes. One list of role names drives the colour scheme tests: it
 * gives the expected key order, feeds a generated full scheme through a round trip, and is matched
 * with light and dark prefixes against the entity model. The white-label tests then set the
 * lenient entity model, where a missing part becomes null or empty, against the transfer model,
 * which refuses to be read without its appointment colours.
 */
#include "core_model_test_support.h"

#include "models/app_white_label.h"
#include "models/color_scheme.h"
#include "models/v2_color_scheme.h"
#include "models/v2_theme.h"
#include "models/v2_ticket_white_label.h"
#include "models/v2_white_label.h"
#include "models/v2_white_label_appointments_color_scheme.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

// The order matters, because the tests compare it position by position with the written keys. A
// role added to the models has to be inserted here at the same place, and the counts 49 and 102
// and the index offsets below have to move with it.
const std::vector<std::string> kRoles = {"primary",
                                         "surface_tint",
                                         "on_primary",
                                         "primary_container",
                                         "on_primary_container",
                                         "secondary",
                                         "on_secondary",
                                         "secondary_container",
                                         "on_secondary_container",
                                         "tertiary",
                                         "on_tertiary",
                                         "tertiary_container",
                                         "on_tertiary_container",
                                         "error",
                                         "on_error",
                                         "error_container",
                                         "on_error_container",
                                         "background",
                                         "on_background",
                                         "surface",
                                         "on_surface",
                                         "surface_variant",
                                         "on_surface_variant",
                                         "outline",
                                         "outline_variant",
                                         "shadow",
                                         "scrim",
                                         "inverse_surface",
                                         "inverse_on_surface",
                                         "inverse_primary",
                                         "primary_fixed",
                                         "on_primary_fixed",
                                         "primary_fixed_dim",
                                         "on_primary_fixed_variant",
                                         "secondary_fixed",
                                         "on_secondary_fixed",
                                         "secondary_fixed_dim",
                                         "on_secondary_fixed_variant",
                                         "tertiary_fixed",
                                         "on_tertiary_fixed",
                                         "tertiary_fixed_dim",
                                         "on_tertiary_fixed_variant",
                                         "surface_dim",
                                         "surface_bright",
                                         "surface_container_lowest",
                                         "surface_container_low",
                                         "surface_container",
                                         "surface_container_high",
                                         "surface_container_highest"};

TEST(WhiteLabelModels, EmptyColorSchemeHasEveryRoleAsEmptyText) {
  ASSERT_EQ(kRoles.size(), 49u);
  const Json written = read<V2ColorScheme>("{}").toJson();
  EXPECT_EQ(keysOf(written), kRoles);
  // Unset colours are written as empty text, not null, and the key is printed so that a failure
  // names its role.
  for (const auto& role : written.items()) EXPECT_EQ(role.value(), "") << role.key();

  // Unknown keys are ignored on reading and not carried along: the output still has 49 keys,
  // without not_a_role.
  const auto onlyPrimary = read<V2ColorScheme>(R"({"primary":"#FF0000","not_a_role":"x"})");
  EXPECT_EQ(onlyPrimary.primary, "#FF0000");
  EXPECT_EQ(onlyPrimary.surfaceTint, "");
  EXPECT_EQ(onlyPrimary.surfaceContainerHighest, "");
  EXPECT_EQ(onlyPrimary.toJson().size(), 49u);
}

TEST(WhiteLabelModels, ColorSchemeSurvivesTheStoredJsonText) {
  Json full = Json::object();
  int n = 0;
  for (const std::string& role : kRoles) {
    // Gives each role its own value, so that two mixed-up fields show. 4099 is 0x1003, so the
    // first role gets 101003, the second 102006 and the third 103009. The 49th reaches 131093,
    // still six digits.
    const std::string digits = QString::number(0x100000 + 4099 * ++n, 16).toUpper().toStdString();
    // Rotates through three spellings: "#101003", then "#80102006", then "103009" without a hash.
    // The text has to come back exactly as it went in, with no prefix added or removed.
    full[role] = (n % 3 == 0) ? digits : (n % 3 == 1 ? "#" + digits : "#80" + digits);
  }
  const V2ColorScheme first = read<V2ColorScheme>(full.dump());
  const std::string stored = first.toJson().dump();
  const V2ColorScheme again = read<V2ColorScheme>(stored);
  EXPECT_EQ(again.toJson(), full);
  EXPECT_EQ(again.toJson(), first.toJson());
  // Looks at one field directly. If reading and writing both swapped the same two fields, the
  // round trip alone would still pass.
  EXPECT_EQ(again.inverseOnSurface, QString::fromStdString(full["inverse_on_surface"].get<std::string>()));

  // Colours have to be JSON text; a number or a list is refused, and the failure path names the
  // role.
  EXPECT_EQ(failurePath<V2ColorScheme>(R"({"primary":16711680})"), "$.primary");
  EXPECT_EQ(failurePath<V2ColorScheme>(R"({"scrim":["#000000"]})"), "$.scrim");
}

TEST(WhiteLabelModels, EntityColorSchemeHoldsBothBrightnesses) {
  const auto scheme = read<ColorScheme>("{}");
  EXPECT_EQ(scheme.lightOnPrimaryFixedVariant, "");
  EXPECT_EQ(scheme.darkSurfaceContainerLowest, "");
  EXPECT_EQ(scheme.createdAt, std::nullopt);
  const Json written = scheme.toJson();
  const std::vector<std::string> keys = keysOf(written);
  // The layout is 2 leading keys, 49 light roles at 2 to 50, 49 dark roles at 51 to 99, and 2
  // trailing keys: 2 + 49 + 49 + 2 = 102. The offsets in the loop below follow from this.
  ASSERT_EQ(keys.size(), 102u);
  EXPECT_FALSE(written.contains("edges"));
  EXPECT_EQ(keys[0], "id");
  EXPECT_EQ(keys[2], "light_primary");
  EXPECT_EQ(keys[3], "light_surface_tint");
  EXPECT_EQ(keys[51], "dark_primary");
  EXPECT_EQ(keys[100], "created_at");
  for (size_t i = 0; i < kRoles.size(); ++i) {
    EXPECT_EQ(keys[2 + i], "light_" + kRoles[i]);
    EXPECT_EQ(keys[51 + i], "dark_" + kRoles[i]);
  }
  EXPECT_EQ(countValues(written), (ValueCounts{.nulls = 2, .emptyArrays = 0, .others = 100}));
}

TEST(WhiteLabelModels, BackOfficeWhiteLabel) {
  const auto label = read<AppWhiteLabel>("{}");
  EXPECT_EQ(label.name, "");
  // A missing name is empty text, but a missing name_in_app is unset. The transfer model further
  // down reads the same key as empty text.
  EXPECT_EQ(label.nameInApp, std::nullopt);
  EXPECT_FALSE(label.harmonizeColors);
  const Json written = label.toJson();
  ASSERT_EQ(written.size(), 17u);
  EXPECT_EQ(keysOf(written).back(), "edges");
  // The counts add up to the 17 keys; the edges object itself is one of the 5 that are not null.
  EXPECT_EQ(countValues(written), (ValueCounts{.nulls = 12, .emptyArrays = 0, .others = 5}));
  EXPECT_EQ(written["edges"], Json::parse(R"({"color_scheme":null,"driving_schools":[],"logo":null,"app_icon":null})"));
  // An edges object that is present but lacks driving_schools writes null for the list, while a
  // missing edges object gives an empty list.
  EXPECT_EQ(read<AppWhiteLabel>(R"({"edges":{}})").toJson()["edges"],
            Json::parse(R"({"color_scheme":null,"driving_schools":null,"logo":null,"app_icon":null})"));

  const auto withScheme = read<AppWhiteLabel>(R"({"edges":{"color_scheme":{"light_primary":"#123456"}}})");
  ASSERT_NE(withScheme.edges.colorScheme, nullptr);
  EXPECT_EQ(withScheme.edges.colorScheme->lightPrimary, "#123456");
  // The path includes the index of the bad list element, so one wrong entry can be found in a long
  // list.
  EXPECT_EQ(failurePath<AppWhiteLabel>(R"({"edges":{"driving_schools":[1]}})"), "$.edges.driving_schools[0]");
}

TEST(WhiteLabelModels, TransferWhiteLabelNeedsItsCalendarColours) {
  // Null is treated like a missing member here: both make the read fail.
  EXPECT_TRUE(readFails<V2WhiteLabel>("{}"));
  EXPECT_TRUE(readFails<V2WhiteLabel>(R"({"appointments_color_scheme":null})"));
  // The logo may be missing, but if it is given it has to be an object. The required colours are
  // supplied so that the logo is what fails.
  EXPECT_EQ(failurePath<V2WhiteLabel>(R"({"appointments_color_scheme":{},"logo":"x"})"), "$.logo");

  const auto label = read<V2WhiteLabel>(R"({"appointments_color_scheme":{}})");
  EXPECT_EQ(label.nameInApp, "");
  EXPECT_EQ(label.logo, nullptr);
  EXPECT_EQ(label.lightColorScheme, nullptr);
  EXPECT_EQ(label.darkColorScheme, nullptr);
  // No null check is needed first, because a label without these colours could not have been read.
  EXPECT_FALSE(label.appointmentsColorScheme->useLessonSpecificColors);
  EXPECT_EQ(label.appointmentsColorScheme->defaultPracticalExamColor, std::nullopt);
  EXPECT_EQ(label.toJson(), Json::parse(R"({"name_in_app":"","logo":null,"light_color_scheme":null,
      "dark_color_scheme":null,"appointments_color_scheme":{"use_lesson_specific_colors":false,
      "harmonize_colors":false,"default_driving_lesson_color":null,"default_course_lesson_color":null,
      "default_multiple_phase_training_color":null,"default_theoretical_exam_color":null,
      "default_practical_exam_color":null}})"));
}

TEST(WhiteLabelModels, ThemeAndTicketWhiteLabel) {
  // The JSON keys carry a theme_ prefix that the fields lack: theme_font is read into font,
  // theme_mode into mode.
  const auto theme = read<V2Theme>(R"({"theme_font":"Roboto","theme_mode":"dark"})");
  EXPECT_EQ(theme.font, "Roboto");
  EXPECT_EQ(theme.mode, "dark");
  EXPECT_EQ(read<V2Theme>("{}").toJson().dump(),
            R"({"theme_font":null,"theme_use_whitelabel":false,"theme_mode":null,"theme_color_blind_mode":false})");
  EXPECT_EQ(countValues(read<V2TicketWhiteLabel>("{}").toJson()),
            (ValueCounts{.nulls = 7, .emptyArrays = 0, .others = 0}));
}

}  // namespace
