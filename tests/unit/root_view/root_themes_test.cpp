// The root view's look over a store on the fake back-end: which scheme the themes come from,
// that a change fades in, that "system" follows the desktop while running, and a page's forced
// look, also when it goes with its page.

#include "frame/root_themes.h"

#include "../api_store/store_fixture.h"
#include "../api_store/store_records.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"
#include "utils/themes/theme_mode_request.h"
#include "utils/themes/theme_mode_requests.h"

#include <QGuiApplication>
#include <QPalette>

namespace morvik::test {
namespace {

class RootThemesTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    run(themePreferenceProvider().setPreference(AppThemeMode::light));
    run(themeUseWhitelabelPreferenceProvider().setThemePreference(true));
    run(themeFontPreferenceProvider().setFontPreference(AppFont::byDefault));
    themes = std::make_unique<RootThemes>(*store);
    themes->refresh();
  }
  void TearDown() override {
    themes.reset();
    QGuiApplication::setPalette(QPalette());
    StoreTest::TearDown();
  }
  static V2ColorScheme scheme(const char* primary) {
    V2ColorScheme result;
    result.primary = QString::fromLatin1(primary);
    return result;
  }
  static color::Argb shownPrimary() { return Theme::instance()->colors()->property("primary").value<QColor>().rgba(); }
  // The colour the theme ends on, once its fade is over.
  void expectPrimary(color::Argb primary) {
    EXPECT_EQ(Theme::instance()->current().colorScheme.primary, primary);
    waitUntil([&] { return shownPrimary() == primary; });
    EXPECT_EQ(shownPrimary(), primary);
  }

  std::unique_ptr<RootThemes> themes;
};

TEST_F(RootThemesTest, SchemeComesFromTheLearnersSchoolElseFromTheCachedSchemes) {
  const color::Argb builtIn = buildLightTheme().colorScheme.primary;
  expectPrimary(builtIn);

  store->setWhiteLabelLightColorScheme(scheme("#123456"));
  store->notifyListeners();
  expectPrimary(0xFF123456);

  loadStudent(text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", "#00BB00")}}}})));
  expectPrimary(0xFFAA0000);

  run(themePreferenceProvider().setPreference(AppThemeMode::dark));
  expectPrimary(0xFF00BB00);

  run(themeUseWhitelabelPreferenceProvider().setThemePreference(false));
  expectPrimary(buildDarkTheme().colorScheme.primary);
}

TEST_F(RootThemesTest, AChangeFadesInOverTheTransition) {
  store->setWhiteLabelLightColorScheme(scheme("#0000FF"));
  store->notifyListeners();
  const color::Argb halfway = shownPrimary();
  EXPECT_NE(halfway, 0xFF0000FFu);
  expectPrimary(0xFF0000FF);
}

TEST_F(RootThemesTest, SystemModeFollowsTheDesktopWhileRunning) {
  run(themePreferenceProvider().setPreference(AppThemeMode::system));
  QGuiApplication::setPalette(QPalette(Qt::white));
  EXPECT_FALSE(Theme::instance()->dark());

  QGuiApplication::setPalette(QPalette(QColor(0x20, 0x20, 0x20)));
  EXPECT_TRUE(Theme::instance()->dark());
  EXPECT_EQ(themes->themeMode(), u"system"_qs);

  QGuiApplication::setPalette(QPalette(Qt::white));
  EXPECT_FALSE(Theme::instance()->dark());
}

TEST_F(RootThemesTest, AForcedLookShowsThePlainThemeUntilItIsWithdrawn) {
  loadStudent(text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", "#00BB00")}}}})));
  run(themePreferenceProvider().setPreference(AppThemeMode::darkOled));
  run(themeFontPreferenceProvider().setFontPreference(AppFont::serif));
  ASSERT_EQ(Theme::instance()->current().scaffoldBackgroundColor, 0xFF000000u);
  ThemeModeRequests& requests = ThemeModeRequests::instance();

  const int signIn = requests.request(ForcedThemeMode::light);
  EXPECT_EQ(themes->themeMode(), u"light"_qs);
  expectPrimary(0xFFAA0000);
  EXPECT_EQ(Theme::instance()->current().fontFamily, QString());  // no font choice

  // Forced dark is the plain dark theme, not the OLED one, and keeps to the white-label choice.
  const int preview = requests.request(ForcedThemeMode::dark);
  expectPrimary(0xFF00BB00);
  EXPECT_NE(Theme::instance()->current().scaffoldBackgroundColor, 0xFF000000u);
  run(themeUseWhitelabelPreferenceProvider().setThemePreference(false));
  expectPrimary(buildDarkTheme().colorScheme.primary);

  requests.withdraw(preview);
  expectPrimary(buildLightTheme().colorScheme.primary);
  requests.withdraw(signIn);
  EXPECT_EQ(themes->themeMode(), u"dark"_qs);
  EXPECT_EQ(Theme::instance()->current().scaffoldBackgroundColor, 0xFF000000u);
  EXPECT_EQ(Theme::instance()->current().fontFamily, fontFamily(AppFont::serif));
}

// The rest of a page whose request goes with it is torn down under the page's look; the look
// changes, with every binding it re-evaluates, once control is back in the event loop.
TEST_F(RootThemesTest, ARequestGoneWithItsPageGivesTheLookBackAfterTheTeardown) {
  auto* page = new QObject;
  auto* request = new ThemeModeRequest(page);
  request->setMode(u"dark"_qs);
  request->setActive(true);
  ASSERT_TRUE(Theme::instance()->dark());
  bool darkInTeardown = false;
  QObject::connect(new QObject(page), &QObject::destroyed, [&] { darkInTeardown = Theme::instance()->dark(); });

  delete page;
  EXPECT_TRUE(darkInTeardown);
  waitUntil([] { return !Theme::instance()->dark(); });
  EXPECT_EQ(themes->themeMode(), u"light"_qs);
}

}  // namespace
}  // namespace morvik::test
