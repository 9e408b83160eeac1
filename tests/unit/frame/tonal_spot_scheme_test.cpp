/*
 * Checks the generated colour schemes against reference values kept as JSON. The first test builds
 * three palettes directly from the seed's hue and compares single tones; the other two compare the
 * finished light and dark schemes role by role. If only the latter fail, the choice of tones for
 * the roles is a likelier cause than the palettes.
 */
#include "utils/themes/color/tonal_spot_scheme.h"
#include "reference_values.h"
#include "utils/themes/color/hct.h"
#include "utils/themes/color/tonal_palette.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

constexpr color::Argb kSeed = 0xFFFF5722;

void expectMatchesReference(const ColorScheme& scheme, const QJsonObject& reference) {
  // Equal counts together with the lookup by name below reveal a role that only one side has. A
  // failed ASSERT leaves just this helper, not the test that called it.
  ASSERT_EQ(reference.size(), kColorRoleCount);
  for (const ColorRole& role : kColorRoles) {
    const QString name = QString::fromLatin1(role.name.data(), role.name.size());
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(scheme.*role.member, argbFromText(reference[name].toString()));
  }
}

}  // namespace

TEST(TonalSpotScheme, SeedPalettesMatchTheReference) {
  const QJsonObject palettes = materialReference()[QStringLiteral("seedPalettes")].toObject();
  const double hue = color::Hct::fromArgb(kSeed).hue();
  // Each pair is hue and chroma; the tertiary palette is turned 60 degrees away from the seed's
  // hue.
  const std::pair<const char*, color::TonalPalette> cases[] = {
      {"primary", {hue, 36}}, {"tertiary", {hue + 60, 24}}, {"neutral", {hue, 6}}};
  for (const auto& [name, palette] : cases) {
    const QJsonObject tones = palettes[QLatin1String(name)].toObject();
    for (auto it = tones.begin(); it != tones.end(); ++it) {
      SCOPED_TRACE(std::string(name) + " tone " + it.key().toStdString());
      EXPECT_EQ(palette.tone(it.key().toDouble()), argbFromText(it.value().toString()));
    }
  }
}

TEST(TonalSpotScheme, LightRolesMatchTheReference) {
  const ColorScheme scheme = color::tonalSpotScheme(kSeed, Brightness::light);
  EXPECT_EQ(scheme.brightness, Brightness::light);
  expectMatchesReference(scheme, materialReference()[QStringLiteral("tonalSpotLight")].toObject());
}

TEST(TonalSpotScheme, DarkRolesMatchTheReference) {
  const ColorScheme scheme = color::tonalSpotScheme(kSeed, Brightness::dark);
  EXPECT_EQ(scheme.brightness, Brightness::dark);
  expectMatchesReference(scheme, materialReference()[QStringLiteral("tonalSpotDark")].toObject());
}
