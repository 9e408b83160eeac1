/*
 * Checks the logic under the root view that needs no window: which look applies, when themes are
 * built again, how a window is classed and how confetti moves. The look comes from rootThemeMode,
 * which weighs the learner's choice, the exam station and a page's forced look; ThemeModeRequests
 * keeps such forced looks in the order they were made, and KeyedThemes holds a built theme until
 * one of its keys changes. The confetti tests use fixed random seeds, so their particles are the
 * same in each run.
 */
#include "confetti.h"
#include "responsive_size.h"
#include "root_theme_mode.h"

#include <gtest/gtest.h>

using namespace morvik;

TEST(RootThemeModeTest, ExamStationsAreLightAndOledIsDark) {
  const struct {
    AppThemeMode choice;
    bool exam;
    RootThemeMode mode;
  } cases[] = {
      {AppThemeMode::system, false, RootThemeMode::system}, {AppThemeMode::light, false, RootThemeMode::light},
      {AppThemeMode::dark, false, RootThemeMode::dark},     {AppThemeMode::darkOled, false, RootThemeMode::dark},
      {AppThemeMode::system, true, RootThemeMode::light},   {AppThemeMode::dark, true, RootThemeMode::light},
      {AppThemeMode::darkOled, true, RootThemeMode::light},
  };
  for (const auto& c : cases) EXPECT_EQ(rootThemeMode(c.choice, c.exam), c.mode);
}

// Runs all 40 combinations of five requests, four choices and the station flag. An empty, "system"
// or unknown request such as "sepia" forces nothing, so a mistyped mode leaves the look as it was.
TEST(RootThemeModeTest, APagesForcedLookWinsOverTheChoiceAndTheStation) {
  const struct {
    AppThemeMode choice;
    RootThemeMode chosen;  // the look without a forced one, away from a station
  } choices[] = {{AppThemeMode::system, RootThemeMode::system},
                 {AppThemeMode::light, RootThemeMode::light},
                 {AppThemeMode::dark, RootThemeMode::dark},
                 {AppThemeMode::darkOled, RootThemeMode::dark}};
  const struct {
    const char* request;
    std::optional<RootThemeMode> forced;  // none: the page leaves the look alone
  } requests[] = {{"", std::nullopt},
                  {"system", std::nullopt},
                  {"sepia", std::nullopt},
                  {"light", RootThemeMode::light},
                  {"dark", RootThemeMode::dark}};
  for (const auto& [request, forced] : requests) {
    for (const auto& [choice, chosen] : choices) {
      for (const bool exam : {false, true}) {
        // The order of precedence: a forced look first, then the light look of a station, then the
        // learner's choice.
        const RootThemeMode expected = forced ? *forced : exam ? RootThemeMode::light : chosen;
        EXPECT_EQ(rootThemeMode(choice, exam, forcedThemeMode(QString::fromLatin1(request))), expected)
            << request << " choice " << int(choice) << " exam " << exam;
      }
    }
  }
}

TEST(ThemeModeRequestsTest, TheLatestRequestWinsAndAWithdrawnOneGivesTheLookBack) {
  ThemeModeRequests requests;
  // Counts changes of the resulting look, not calls: of the two requests, the covered withdrawal,
  // the renewed request and three more withdrawals that follow, the covered one and the two
  // unknown ids add nothing, which leaves five.
  int changes = 0;
  QObject::connect(&requests, &ThemeModeRequests::changed, [&] { ++changes; });
  EXPECT_EQ(requests.latest(), std::nullopt);

  const int signIn = requests.request(ForcedThemeMode::light);
  const int preview = requests.request(ForcedThemeMode::dark);
  EXPECT_EQ(requests.latest(), ForcedThemeMode::dark);
  EXPECT_EQ(changes, 2);

  // The covered page is shown again: its renewed request is the latest.
  requests.withdraw(signIn);
  EXPECT_EQ(changes, 2);  // the look stays dark
  // A page shown again makes a new request with a new id, which puts it last. Its old id is spent.
  const int renewed = requests.request(ForcedThemeMode::light);
  EXPECT_EQ(requests.latest(), ForcedThemeMode::light);

  requests.withdraw(renewed);
  EXPECT_EQ(requests.latest(), ForcedThemeMode::dark);
  requests.withdraw(renewed);  // twice, or an unknown id: nothing
  requests.withdraw(4711);
  EXPECT_EQ(changes, 4);
  requests.withdraw(preview);
  EXPECT_EQ(requests.latest(), std::nullopt);
  EXPECT_EQ(changes, 5);
}

TEST(RootThemeModeTest, ThemesAreBuiltAgainOnlyWhenAKeyChanges) {
  KeyedThemes<int> themes;
  int builds = 0;
  // Returns the running number of the build, so the value update hands back tells which build it
  // came from.
  const auto build = [&](const RootThemeKeys&) { return ++builds; };
  RootThemeKeys keys;
  themes.update(keys, build);
  themes.update(keys, build);
  EXPECT_EQ(builds, 1);
  keys.fontIndex = 1;
  EXPECT_EQ(themes.update(keys, build), 2);
  keys.themeModeIndex = 3;
  themes.update(keys, build);
  keys.learnerWhiteLabel = QStringLiteral("{}");
  themes.update(keys, build);
  keys.useWhiteLabel = false;
  themes.update(keys, build);
  // One first build plus one for each of the four changed keys. A key left out of the comparison
  // would keep an outdated theme on show.
  EXPECT_EQ(builds, 5);
}

// The class depends on the width in portrait and the height in landscape, with tablets starting at
// 600. So 1280x599 is a phone despite its width, and a square window counts as portrait.
TEST(ResponsiveSizeTest, DeviceClassFollowsTheSideAcrossTheOrientation) {
  const struct {
    double width, height;
    ScreenOrientation orientation;
    DeviceClass deviceClass;
  } cases[] = {
      {599, 900, ScreenOrientation::portrait, DeviceClass::phone},
      {600, 900, ScreenOrientation::portrait, DeviceClass::tablet},
      {1280, 599, ScreenOrientation::landscape, DeviceClass::phone},
      {1280, 720, ScreenOrientation::landscape, DeviceClass::tablet},
      {700, 700, ScreenOrientation::portrait, DeviceClass::tablet},
  };
  for (const auto& c : cases) {
    const ResponsiveSizeInfo info = responsiveSizeOf(c.width, c.height);
    EXPECT_EQ(info.orientation, c.orientation) << c.width << "x" << c.height;
    EXPECT_EQ(info.deviceClass, c.deviceClass) << c.width << "x" << c.height;
  }
}

TEST(ConfettiTest, ABurstFliesAlongItsDirectionAndFalls) {
  ConfettiParticles particles({.blastDirection = kLeftConfettiDirection}, QRandomGenerator(7));
  particles.step(1.0 / 60, true);
  // One emitting step releases 22 particles. The later steps pass false, so the same 22 are
  // followed to the end.
  ASSERT_EQ(particles.particles().size(), 22);
  for (int i = 0; i < 10; ++i) particles.step(1.0 / 60, false);
  for (const ConfettiParticle& p : particles.particles()) {
    EXPECT_GT(p.x, 0);  // to the right
    EXPECT_LT(p.y, 0);  // upwards
    EXPECT_GE(p.width, 20);
    EXPECT_LE(p.width, 30);
    EXPECT_GE(p.height, 10);
    EXPECT_LE(p.height, 15);
  }
  // Ten seconds at 60 frames per second. The y axis points down, so a positive y lies below the
  // emitter, and dropBelow(0) then clears them all.
  for (int i = 0; i < 600; ++i) particles.step(1.0 / 60, false);
  for (const ConfettiParticle& p : particles.particles()) EXPECT_GT(p.y, 0);  // gravity brought them down
  particles.dropBelow(0);
  EXPECT_TRUE(particles.particles().isEmpty());
}

TEST(ConfettiTest, TheRightEmitterBlastsUpAndToTheLeft) {
  ConfettiParticles particles({.blastDirection = kRightConfettiDirection}, QRandomGenerator(3));
  particles.step(1.0 / 60, true);
  // This step emits nothing and lets the particles travel, so that their positions show the
  // direction.
  particles.step(1.0 / 60, false);
  for (const ConfettiParticle& p : particles.particles()) {
    EXPECT_LT(p.x, 0);
    EXPECT_LT(p.y, 0);
  }
}

// A step of 1/20 second emits nothing even when asked to, which spares a slow display further
// particles. With the frequency at 1 the two quick steps give 2 x 22 = 44, and the slow third adds
// none.
TEST(ConfettiTest, SlowFramesEmitNothing) {
  ConfettiParticles particles({}, QRandomGenerator(1));
  particles.step(1.0 / 20, true);
  EXPECT_TRUE(particles.particles().isEmpty());
  ConfettiParticles always({.emissionFrequency = 1}, QRandomGenerator(1));
  always.step(1.0 / 60, true);
  always.step(1.0 / 60, true);
  always.step(1.0 / 20, true);
  EXPECT_EQ(always.particles().size(), 44);
}
