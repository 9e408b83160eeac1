/*
 * Loads the white-label set-up from a folder that each test fills, then looks at three results:
 * the flavor put into the holder, the returned WhitelabelState, and the light and dark colour
 * schemes. The schemes are shared by the whole process, so one test's school colours would reach
 * the next without a reset. A holder takes a flavor only once, so a further load needs a fresh
 * one. The last test covers the path matching of AssetBundle by itself.
 */
#include "utils/config/whitelabel.h"
#include "asset_folder.h"
#include "utils/themes/built_in_color_schemes.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

const QByteArray kSchool = R"({
  "id": 7, "name": "Fahrschule Sonnberg",
  "white_label": {
    "light_color_scheme": {"primary": "#FF5722", "surface": "#FFFFFF"},
    "dark_color_scheme": {"primary": "#123456", "surface": "#000000"}
  }
})";

class WhitelabelTest : public testing::Test {
 protected:
  // Runs after a failed test too, so the next one again starts from the built-in schemes.
  void TearDown() override {
    replaceColorSchemeLight(builtInLightScheme());
    replaceColorSchemeDark(builtInDarkScheme());
  }
  // The bundle is built anew for each load, so a test must write its files before calling this.
  WhitelabelState load(const QString& edition = QStringLiteral("zarto")) {
    return loadWhitelabel(AssetBundle(folder.path()), holder, edition);
  }
  AssetFolder folder;
  FlavorHolder holder;
};

}  // namespace

TEST_F(WhitelabelTest, APlainEditionKeepsTheBuiltInLook) {
  folder.write("assets/flavor/Banner.svg", "<svg/>");
  folder.write("assets/flavor/Logo.png", "png");
  // without a school asset nothing is wrong: nothing is printed, a debug line at most
  static QList<QtMsgType> kinds;
  // The list is static because Qt takes the message handler as a plain function pointer, which
  // rules out a capturing lambda. Being static, it keeps its entries when the test is repeated in
  // one process, hence the clear().
  kinds.clear();
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) { kinds << type; });
  // Two channels are watched: the handler collects Qt messages, which then no longer reach stderr,
  // and this capture finds anything written there directly.
  testing::internal::CaptureStderr();
  const WhitelabelState state = load();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  qInstallMessageHandler(before);
  for (QtMsgType type : kinds) EXPECT_EQ(type, QtDebugMsg);
  EXPECT_EQ(holder.appFlavor(), Flavor::zarto);
  EXPECT_EQ(state.drivingSchool, std::nullopt);
  // Both pictures exist in the folder, yet without the school asset they are not used.
  EXPECT_EQ(state.bannerMode, WhitelabelImageMode::nuvra);
  EXPECT_EQ(state.logoMode, WhitelabelImageMode::nuvra);
  EXPECT_TRUE(kColorSchemeLight().builtIn);
  EXPECT_TRUE(kColorSchemeDark().builtIn);
}

TEST_F(WhitelabelTest, TheSchoolAssetReplacesBothSchemes) {
  folder.write(kWhitelabelSchoolAsset, kSchool);
  const WhitelabelState state = load(QStringLiteral("no such edition"));
  // An unknown edition name falls back to nuvra instead of failing.
  EXPECT_EQ(holder.appFlavor(), Flavor::nuvra);
  ASSERT_TRUE(state.drivingSchool);
  EXPECT_EQ((*state.drivingSchool)["name"], "Fahrschule Sonnberg");
  EXPECT_FALSE(kColorSchemeLight().builtIn);
  // The six-digit colour gains full opacity: #FF5722 becomes 0xFFFF5722.
  EXPECT_EQ(kColorSchemeLight().primary, 0xFFFF5722u);
  EXPECT_EQ(kColorSchemeLight().surface, 0xFFFFFFFFu);
  EXPECT_EQ(kColorSchemeLight().brightness, Brightness::light);
  EXPECT_EQ(kColorSchemeDark().primary, 0xFF123456u);
  EXPECT_EQ(kColorSchemeDark().brightness, Brightness::dark);
  // Roles the asset leaves out keep the built-in values.
  EXPECT_EQ(kColorSchemeDark().onSurface, builtInDarkScheme().onSurface);
}

TEST_F(WhitelabelTest, PictureModesPreferSvgOverPng) {
  // The asset is present but brings no colours: the pictures are looked up, while the schemes stay
  // built in.
  folder.write(kWhitelabelSchoolAsset, R"({"white_label": null})");
  folder.write("assets/flavor/Banner.svg", "<svg/>");
  folder.write("assets/flavor/Banner.png", "png");
  folder.write("assets/flavor/Logo.png", "png");
  folder.write("assets/flavor/logo.svg", "<svg/>");  // not the exact name
  const WhitelabelState state = load();
  EXPECT_EQ(state.bannerMode, WhitelabelImageMode::svg);
  EXPECT_EQ(state.logoMode, WhitelabelImageMode::png);
  EXPECT_TRUE(kColorSchemeLight().builtIn);
  EXPECT_EQ(whitelabelImageModeToString(state.bannerMode), QStringLiteral("WhitelabelImageMode.svg"));
}

TEST_F(WhitelabelTest, ABrokenAssetIsPrintedAndStartUpGoesOn) {
  // The first text does not parse; the second is valid JSON, but an array where an object is
  // needed.
  for (const QByteArray& broken : {QByteArray("{not json"), QByteArray("[1, 2]")}) {
    FlavorHolder fresh;
    folder.write(kWhitelabelSchoolAsset, broken);
    folder.write("assets/flavor/Banner.png", "png");
    const WhitelabelState state = loadWhitelabel(AssetBundle(folder.path()), fresh, QStringLiteral("doskel"));
    // The flavor is set even though the asset cannot be used.
    EXPECT_EQ(fresh.appFlavor(), Flavor::doskel);
    EXPECT_EQ(state.drivingSchool, std::nullopt);
    // Banner.png is there, but a broken asset counts like a missing one for the picture modes.
    EXPECT_EQ(state.bannerMode, WhitelabelImageMode::nuvra);
    EXPECT_TRUE(kColorSchemeLight().builtIn);
  }
}

TEST_F(WhitelabelTest, ChoosingTheEditionTwiceFails) {
  load();
  // Even the same edition is refused the second time.
  EXPECT_THROW(load(), FlavorAlreadySet);
}

TEST(AssetBundle, MatchesPathsExactly) {
  AssetFolder folder;
  folder.write("assets/flavor/Banner.svg", "<svg/>");
  folder.write(".env", "A=1");
  const AssetBundle assets(folder.path());
  EXPECT_TRUE(assets.exists(QStringLiteral("assets/flavor/Banner.svg")));
  EXPECT_TRUE(assets.exists(QStringLiteral(".env")));
  // Differs only in case, so it must fail on file systems that ignore case as well.
  EXPECT_FALSE(assets.exists(QStringLiteral("assets/flavor/banner.svg")));
  EXPECT_FALSE(assets.exists(QStringLiteral("assets/flavor")));
  // Names the same file as .env, but paths are compared as written, without being normalised.
  EXPECT_FALSE(assets.exists(QStringLiteral("./.env")));
  EXPECT_EQ(assets.read(QStringLiteral(".env")), QByteArray("A=1"));
  EXPECT_THROW(assets.read(QStringLiteral("missing")), AssetNotFound);
}
