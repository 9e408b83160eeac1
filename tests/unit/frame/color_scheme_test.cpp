/*
 * Tests where the colours of a scheme come from and how a surface is tinted. The built-in schemes
 * are generated tonal-spot colours with a table of overrides on top; a scheme read from JSON takes
 * each role it can parse and fills the rest from the built-in scheme of the same brightness. The
 * scheme tests walk kColorRoles, which ties a role's name, its JSON key and its member together,
 * so a role added there is checked as well.
 */
#include "reference_values.h"
#include "utils/themes/built_in_color_schemes.h"
#include "utils/themes/color_parsing.h"
#include "utils/themes/material_bridge.h"
#include "utils/themes/surface_tint.h"

#include <gtest/gtest.h>

#include <map>

using namespace morvik;

namespace {

using Overrides = std::map<std::string, color::Argb>;

// Keys must spell ColorRole::name exactly, as a key that matches no role is never looked up. Roles
// left out, such as onPrimary and onError, are expected to keep their generated value.
const Overrides kLightOverrides{
    {"primary", 0xFFFF5722},
    {"primaryContainer", 0xFFFFDBD1},
    {"onPrimaryContainer", 0xFF3B0900},
    {"secondary", 0xFF77574E},
    {"onSecondary", 0xFFFFFFFF},
    {"secondaryContainer", 0xFFFCCFC4},
    {"onSecondaryContainer", 0xFF2C150F},
    {"tertiary", 0xFF6C5D2F},
    {"onTertiary", 0xFFFFFFFF},
    {"tertiaryContainer", 0xFFF5E1A7},
    {"onTertiaryContainer", 0xFF231B00},
    {"error", 0xFFBA1A1A},
    {"errorContainer", 0xFFFFDAD6},
    {"onErrorContainer", 0xFF410002},
    {"surface", 0xFFFFFBFF},
    {"onSurface", 0xFF201A18},
    {"surfaceContainerHighest", 0xFFF5DED8},
    {"onSurfaceVariant", 0xFF53433F},
    {"outline", 0xFF85736E},
    {"outlineVariant", 0xFFD8C2BC},
    {"inverseSurface", 0xFF362F2D},
    {"onInverseSurface", 0xFFFBEEEB},
    {"inversePrimary", 0xFFFFB5A0},
    {"surfaceTint", 0xFFB02F00},
};

// The dark table covers other roles than the light one: onPrimary and onError are set here, while
// onInverseSurface and surfaceTint stay generated.
const Overrides kDarkOverrides{
    {"primary", 0xFFFF5722},
    {"onPrimary", 0xFF613427},
    {"primaryContainer", 0xFF764638},
    {"onPrimaryContainer", 0xFFFFDCD2},
    {"secondary", 0xFFE7BDB2},
    {"onSecondary", 0xFF563931},
    {"secondaryContainer", 0xFF50352D},
    {"onSecondaryContainer", 0xFFDFB6AB},
    {"tertiary", 0xFFFFE8C4},
    {"onTertiary", 0xFF6D531E},
    {"tertiaryContainer", 0xFFFDD896},
    {"onTertiaryContainer", 0xFF634A16},
    {"error", 0xFFFA746F},
    {"onError", 0xFF490006},
    {"errorContainer", 0xFF871F21},
    {"onErrorContainer", 0xFFFF9993},
    {"surface", 0xFF130D0B},
    {"onSurface", 0xFFE3CCC5},
    {"surfaceContainerHighest", 0xFF30231F},
    {"onSurfaceVariant", 0xFFA48F89},
    {"outline", 0xFF84716C},
    {"outlineVariant", 0xFF554440},
    {"inverseSurface", 0xFFFFF8F6},
    {"inversePrimary", 0xFF855243},
};

// Every listed role has its table value; every other one the generated tonal-spot value.
void expectBuiltIn(const ColorScheme& scheme, const Overrides& overrides, const QJsonObject& generated) {
  EXPECT_TRUE(scheme.builtIn);
  for (const ColorRole& role : kColorRoles) {
    const std::string name(role.name);
    SCOPED_TRACE(name);
    const auto it = overrides.find(name);
    const color::Argb expected =
        it != overrides.end() ? it->second : argbFromText(generated[QString::fromStdString(name)].toString());
    // role.member is a pointer to member, so this reads the field of the scheme that belongs to
    // the role.
    EXPECT_EQ(scheme.*role.member, expected);
  }
}

// Gives every role the same text under its JSON key, a base from which a test can spoil single
// roles.
nlohmann::ordered_json schemeJson(const std::string& text) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ColorRole& role : kColorRoles) json[std::string(role.jsonKey)] = text;
  return json;
}

}  // namespace

TEST(BuiltInColorSchemes, LightIsTheTonalSpotSchemeWithItsOverrides) {
  expectBuiltIn(builtInLightScheme(), kLightOverrides,
                materialReference()[QStringLiteral("tonalSpotLight")].toObject());
  // Brightness is not a colour role, so the walk over the roles does not cover it.
  EXPECT_EQ(builtInLightScheme().brightness, Brightness::light);
}

TEST(BuiltInColorSchemes, DarkIsTheTonalSpotSchemeWithItsOverrides) {
  expectBuiltIn(builtInDarkScheme(), kDarkOverrides, materialReference()[QStringLiteral("tonalSpotDark")].toObject());
  EXPECT_EQ(builtInDarkScheme().brightness, Brightness::dark);
}

TEST(MaterialBridge, ReadsEachRoleFromItsSnakeCaseField) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  std::uint32_t value = 0xFF000001;
  // Each role gets a colour of its own, counting up from FF000001, so two mixed-up fields cannot
  // pass unnoticed.
  for (const ColorRole& role : kColorRoles) {
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", value++);
    json[std::string(role.jsonKey)] = text;
  }
  // Fields the conversion must not read.
  json["background"] = json["on_background"] = json["surface_variant"] = "#00FF00";

  const ColorScheme scheme = V2MaterialBridge::toMaterial(json, Brightness::dark);
  EXPECT_EQ(scheme.brightness, Brightness::dark);
  EXPECT_FALSE(scheme.builtIn);
  // Starts the count again; the second walk has to use the same role order as the first for the
  // values to line up.
  value = 0xFF000001;
  for (const ColorRole& role : kColorRoles) EXPECT_EQ(scheme.*role.member, value++) << role.name;
  // The JSON key orders its words differently from the member: inverse_on_surface fills
  // onInverseSurface.
  EXPECT_EQ(scheme.onInverseSurface, *parseColor(QString::fromStdString(json["inverse_on_surface"])));
}

TEST(MaterialBridge, UnreadableRolesTakeTheBuiltInRole) {
  for (Brightness brightness : {Brightness::light, Brightness::dark}) {
    const ColorScheme builtIn = brightness == Brightness::light ? builtInLightScheme() : builtInDarkScheme();
    ColorScheme expected = builtIn;
    // The comparison includes the flag, and a converted scheme does not count as built-in even
    // when all its colours do.
    expected.builtIn = false;
    EXPECT_EQ(V2MaterialBridge::toMaterial(schemeJson(""), brightness), expected);
    EXPECT_EQ(V2MaterialBridge::toMaterial(nlohmann::ordered_json::object(), brightness), expected);

    nlohmann::ordered_json partial = schemeJson("#123456");
    partial["primary"] = "not a colour";
    // A value of the wrong JSON type is treated like unreadable text: this role falls back, its
    // neighbours keep their colour.
    partial["surface"] = 42;
    const ColorScheme scheme = V2MaterialBridge::toMaterial(partial, brightness);
    EXPECT_EQ(scheme.primary, builtIn.primary);
    EXPECT_EQ(scheme.surface, builtIn.surface);
    EXPECT_EQ(scheme.onPrimary, 0xFF123456u);
  }
}

TEST(SurfaceTint, OpacityFollowsTheElevationCurve) {
  // The opacity runs in straight lines between fixed points. 1.5 lies a quarter of the way from 1
  // (0.05) to 3 (0.08), giving 0.05 + 0.0075 = 0.0575. Below 0 it stays 0, and from 12 upward
  // 0.14.
  const std::pair<double, double> cases[] = {{-1, 0},       {0, 0},     {0.7, 0.035}, {1, 0.05},
                                             {1.5, 0.0575}, {3, 0.08},  {4.5, 0.095}, {6, 0.11},
                                             {8, 0.12},     {12, 0.14}, {24, 0.14}};
  for (const auto& [elevation, opacity] : cases) EXPECT_NEAR(surfaceTintOpacity(elevation), opacity, 1e-9) << elevation;
}

TEST(SurfaceTint, LaysTheTintOverTheSurface) {
  ColorScheme scheme;
  scheme.surface = 0xFFFFFBFF;
  scheme.surfaceTint = 0xFFB02F00;
  EXPECT_EQ(tintedSurface(scheme, 0), 0xFFFFFBFFu);
  // Elevation 1.5 gives 0.0575 * 255 = 14.66, rounded to 15. Red is then (176 * 15 + 255 * 240) /
  // 255 = 250.4, which is FA.
  EXPECT_EQ(tintedSurface(scheme, 1.5), 0xFFFAEFF0u);  // alpha 15 of 255
  // The first argument lies on top: over a fully transparent ground it comes back unchanged, and a
  // fully transparent top leaves the ground as it was.
  EXPECT_EQ(alphaBlend(0x80FFFFFF, 0x00000000), 0x80FFFFFFu);
  EXPECT_EQ(alphaBlend(0x00123456, 0xFF654321), 0xFF654321u);
}
