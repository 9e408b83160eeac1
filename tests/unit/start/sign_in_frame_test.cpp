// The sign-in frame's rules: the parts' delays, wide and narrow windows, the banner's picture.

#include "screens/auth/login/sign_in_frame.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

// One part starts at 600 ms, and each further part starts 50 ms after the one before it. Each part
// runs for kStaggeredFadeInDurationMs, so the last delay plus that duration is the end of the
// whole animation: 600 + 800 = 1400 for one part, 800 + 800 = 1600 for five.
TEST(SignInFrame, PartsStartOneAfterAnotherAndTheLastEndsTheAnimation) {
  EXPECT_EQ(staggeredFadeInDelays(1), QList<int>({600}));
  EXPECT_EQ(staggeredFadeInDelays(1).back() + kStaggeredFadeInDurationMs, 1400);
  EXPECT_EQ(staggeredFadeInDelays(5), QList<int>({600, 650, 700, 750, 800}));
  EXPECT_EQ(staggeredFadeInDelays(5).back() + kStaggeredFadeInDurationMs, 1600);
  // Zero parts give an empty list, so back() may only be taken when there is at least one part.
  EXPECT_TRUE(staggeredFadeInDelays(0).isEmpty());
}

// The shorter side decides, whichever way the window is turned: 1200x590 is narrow because of its
// height, and 600x600 is the smallest wide window.
TEST(SignInFrame, WideMeansTheShorterSideIsAbove599) {
  const struct {
    double width, height;
    bool wide;
  } rows[] = {{1280, 800, true}, {500, 800, false}, {1200, 590, false}, {600, 600, true}, {599, 1200, false}};
  for (const auto& row : rows) EXPECT_EQ(isWideSignInWindow(row.width, row.height), row.wide) << row.width << "x" << row.height;
}

// The banner's mode counts only when the logo's mode is nuvra. When both are nuvra, the built-in
// white logo is used, and it stays untinted although it is an SVG.
TEST(SignInFrame, LogoComesBeforeBannerAndSvgIsTinted) {
  using Mode = WhitelabelImageMode;
  const struct {
    Mode logo, banner;
    const char* asset;
    bool tinted;
  } rows[] = {
      {Mode::png, Mode::svg, "assets/flavor/Logo.png", false},
      {Mode::svg, Mode::png, "assets/flavor/Logo.svg", true},
      {Mode::nuvra, Mode::svg, "assets/flavor/Banner.svg", true},
      {Mode::nuvra, Mode::png, "assets/flavor/Banner.png", false},
      {Mode::nuvra, Mode::nuvra, "assets/logo_white.svg", false},
  };
  for (const auto& row : rows) {
    const AppBannerPicture picture = appBannerPicture(row.logo, row.banner);
    EXPECT_EQ(picture.asset, QString::fromUtf8(row.asset));
    EXPECT_EQ(picture.tinted, row.tinted) << row.asset;
  }
}

TEST(SignInFrame, ThreeEditionsHaveASlogan) {
  int withSlogan = 0;
  for (Flavor flavor : kFlavors) withSlogan += editionSlogan(flavor).isEmpty() ? 0 : 1;
  EXPECT_EQ(withSlogan, 3);
  EXPECT_FALSE(editionSlogan(Flavor::vallomir).isEmpty());
}

}  // namespace

TEST(SignInFrame, TheConfirmationShowsTheProductLogoWithoutAWhiteLabelSchool) {
  WhitelabelState plain;
  EXPECT_TRUE(confirmationShowsProductLogo(plain));
  // a school without pictures of its own still is a white label
  WhitelabelState school;
  // The school's record alone makes the state a white label; neither image mode has been set yet.
  school.drivingSchool = nlohmann::ordered_json{{"name", "Fahrschule Sonnberg"}};
  EXPECT_FALSE(confirmationShowsProductLogo(school));
  school.bannerMode = WhitelabelImageMode::svg;
  EXPECT_FALSE(confirmationShowsProductLogo(school));
}
