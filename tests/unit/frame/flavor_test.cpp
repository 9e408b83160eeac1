/*
 * Checks the edition texts and their lookup, the holder that accepts an edition once, the screen
 * width limits, the platform constants and the version text. The tests share no state: each calls
 * the functions directly or makes its own holder.
 */
#include "utils/config/flavor.h"
#include "utils/config/app_version.h"
#include "utils/config/platform_constants.h"
#include "utils/config/screen_size.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace morvik;

TEST(Flavor, EachEditionHasItsNameTextAndTitle) {
  const struct {
    Flavor flavor;
    const char* text;
    const char* title;
  } cases[] = {
      {Flavor::nuvra, "Flavor.nuvra", "Nuvra"},       {Flavor::vallomir, "Flavor.vallomir", "Vallomir"},
      {Flavor::doskel, "Flavor.doskel", "Doskel"},    {Flavor::morvik, "Flavor.morvik", "Morvik"},
      {Flavor::zarto, "Flavor.zarto", "Zarto"},       {Flavor::opalin, "Flavor.opalin", "Opalin"},
      {Flavor::gressam, "Flavor.gressam", "Gressam"},
  };
  // Ties each enum value to its row, from nuvra at 0 to gressam at 6, so reordering the enum
  // without the table fails here.
  int index = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.flavor), index++);
    EXPECT_EQ(flavorToString(c.flavor), QLatin1String(c.text));
    EXPECT_EQ(flavorTitle(c.flavor), QLatin1String(c.title));
    EXPECT_EQ(flavorFromName(flavorName(c.flavor)), c.flavor);
  }
}

TEST(Flavor, AnUnknownEditionTextIsNuvra) {
  // The lookup takes only the plain name: the title "Zarto" and the long text "Flavor.zarto" fall
  // back to nuvra just as the empty text does.
  for (const char* text : {"", "Zarto", "unknown", "Flavor.zarto"})
    EXPECT_EQ(flavorFromName(QLatin1String(text)), Flavor::nuvra) << text;
}

TEST(Flavor, ABuildWithoutEditionSettingIsNuvra) { EXPECT_EQ(flavor(), QStringLiteral("nuvra")); }

TEST(FlavorHolder, IsSetExactlyOnce) {
  FlavorHolder holder;
  EXPECT_THROW(holder.appFlavor(), FlavorNotSet);
  EXPECT_THROW(holder.title(), FlavorNotSet);
  holder.setAppFlavor(Flavor::opalin);
  EXPECT_EQ(holder.appFlavor(), Flavor::opalin);
  EXPECT_EQ(holder.title(), QStringLiteral("Opalin"));
  EXPECT_THROW(holder.setAppFlavor(Flavor::nuvra), FlavorAlreadySet);
  // The refused second call must leave the first edition in place.
  EXPECT_EQ(holder.appFlavor(), Flavor::opalin);
  try {
    FlavorHolder().appFlavor();
  } catch (const FlavorNotSet& error) {
    // The error text has to name the getter that was called too early.
    EXPECT_NE(std::string(error.what()).find("appFlavor"), std::string::npos);
  }
}

TEST(ScreenSize, BreakpointsCompareStrictly) {
  EXPECT_EQ(optimalMaxScreenWidth(), 768.0);
  EXPECT_FALSE(isALittleWiderScreen(1000));
  // Half a pixel above the limit counts, so the width must not be cut to a whole number before it
  // is compared.
  EXPECT_TRUE(isALittleWiderScreen(1000.5));
  EXPECT_FALSE(isWideScreen(1400));
  EXPECT_TRUE(isWideScreen(1401));
  EXPECT_TRUE(isALittleWiderScreen(1400));
}

TEST(PlatformConstants, DescribeTheWindowsDesktopProduct) {
  EXPECT_TRUE(kIsDesktop && kIsWindows);
  EXPECT_FALSE(kIsAndroid || kIsIos || kIsMacos || kIsLinux || kIsApple);
  EXPECT_TRUE(kSupportsFirebase);
  EXPECT_FALSE(kSupportsPermissionHandler);
}

TEST(AppVersion, NamesVersionBuildAndPlatform) {
  // Anchored at both ends, with a build number that can't begin with 0: "app 1.2.3 45 windows"
  // fits, "app 1.2.3 0 windows" doesn't.
  const QRegularExpression form(QStringLiteral("^app \\d+\\.\\d+\\.\\d+ [1-9]\\d* windows$"));
  EXPECT_TRUE(form.match(getAppVersion()).hasMatch()) << getAppVersion().toStdString();
}
