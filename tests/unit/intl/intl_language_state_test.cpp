/*
 * Checks how the current language is chosen, stored and announced. A choice comes from the
 * system's locale name, at init or on a locale change event, or from setLocale, and falls back to
 * German when it isn't supported. The state belongs to IntlLocalizations and is reached through
 * static calls, while the fixture supplies the config and the system name that the tests change.
 * Listeners hear of a choice through IntlChangeBuilder, and the last test looks at the tables
 * alone.
 */
#include "app_localizations.h"
#include "intl_change_builder.h"
#include "intl_test_fixture.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The script part stays empty, as supported locales consist of a language alone.
IntlLocale locale(const char* language, const char* country = "") {
  return {QString::fromLatin1(language), {}, QString::fromLatin1(country)};
}

TEST_F(IntlTest, SystemLocaleNameChoosesTheLanguage) {
  // The language part decides and the rest is dropped: "en_US.UTF-8" becomes en. An empty name,
  // "C" and a language without a table all give de.
  const std::pair<const char*, const char*> cases[] = {
      {"", "de"},   {"de_AT", "de"},       {"fr_FR", "de"}, {"C", "de"},     {"en_US", "en"},
      {"en", "en"}, {"en_US.UTF-8", "en"}, {"hr_HR", "hr"}, {"sl_SI", "sl"}, {"sl", "sl"},
  };
  for (const auto& [name, language] : cases) {
    EXPECT_EQ(IntlLocalizations::possibleLocaleBySystem(QString::fromLatin1(name)), locale(language)) << name;
  }
}

TEST_F(IntlTest, InitAppliesTheSystemChoice) {
  systemLocaleName = QStringLiteral("hr_HR");
  // The callback reads the fixture's member when it is called, not a copy made here.
  IntlLocalizations::init(config, [this] { return systemLocaleName; });
  EXPECT_EQ(IntlLocalizations::locale(), locale("hr"));
  EXPECT_EQ(IntlLocalizations::i18n(QStringLiteral("Weiter")), "Dalje");
  EXPECT_EQ(IntlLocalizations::supportedLocales(),
            (QList<IntlLocale>{locale("de"), locale("en"), locale("hr"), locale("sl")}));
}

struct SetLocaleCase {
  IntlLocale requested;
  const char* chosen;
  const char* continueText;
};

TEST_F(IntlTest, SetLocaleTakesOnlySupportedLanguageOnlyLocales) {
  // The order matters: "tr" follows "hr", so the expected "de" shows that an unsupported request
  // goes to German instead of leaving Croatian in place. "en_US" also gives German, since
  // setLocale matches the whole locale and doesn't reduce it to its language as the system choice
  // does.
  const SetLocaleCase cases[] = {
      {locale("hr"), "hr", "Dalje"},        {locale("tr"), "de", "Weiter"},   {locale("sl"), "sl", "Naprej"},
      {locale("en", "US"), "de", "Weiter"}, {locale("en"), "en", "Continue"},
  };
  for (const SetLocaleCase& c : cases) {
    IntlLocalizations::setLocale(c.requested);
    // The state is in place when setLocale returns.
    EXPECT_EQ(IntlLocalizations::locale(), locale(c.chosen)) << c.requested.toString().toStdString();
    EXPECT_EQ(config.localization().localeName(), QString::fromLatin1(c.chosen));
    EXPECT_EQ(IntlLocalizations::i18n(QStringLiteral("Weiter")), QString::fromUtf8(c.continueText));
  }
}

TEST_F(IntlTest, EveryCallIsAnnouncedAndReplayedToNewListeners) {
  setLanguage("sl");
  QList<IntlLocale> announced;
  // Created after Slovenian was set, so the first entry of the list is the replayed current value.
  IntlChangeBuilder builder([&](const IntlLocale& l) { announced.append(l); });
  setLanguage("en");
  setLanguage("en");
  // Unsupported, so listeners are told the locale actually chosen, "de". The repeated "en" above
  // is announced twice, with no filter for equal values.
  IntlLocalizations::setLocale(locale("fr"));
  EXPECT_EQ(announced, (QList<IntlLocale>{locale("sl"), locale("en"), locale("en"), locale("de")}));
}

TEST_F(IntlTest, SystemLocaleChangeReplacesTheLearnersLanguage) {
  setLanguage("sl");
  systemLocaleName = QStringLiteral("en_GB");
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers before it returns, so the new state can be checked on the next line without
  // running an event loop.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  EXPECT_EQ(IntlLocalizations::locale(), locale("en"));
  EXPECT_EQ(IntlLocalizations::i18n(QStringLiteral("Weiter")), "Continue");
}

// The sign-in pages keep a language the application chose and take the system's otherwise.
TEST_F(IntlTest, ALanguageIsChosenFromTheFirstSetLocaleUntilTheSystemsChoice) {
  IntlLocalizations::init(config, [this] { return systemLocaleName; });
  EXPECT_FALSE(IntlLocalizations::localeChosen());
  setLanguage("en");
  EXPECT_TRUE(IntlLocalizations::localeChosen());
  // Goes back to the system's choice and clears the mark that setLanguage left.
  IntlLocalizations::setPossibleLocaleBySystem();
  EXPECT_FALSE(IntlLocalizations::localeChosen());
}

TEST(AppLocalizations, TablesCarryTheirLocaleNameAndOnlyFourExist) {
  for (const char* language : {"de", "en", "hr", "sl"}) {
    EXPECT_EQ(lookupAppLocalizations(locale(language))->localeName(), QString::fromLatin1(language));
  }
  try {
    lookupAppLocalizations(locale("tr", "TR"));
    FAIL() << "no table for Turkish";
  } catch (const std::invalid_argument& error) {
    // rfind with position 0 finds the text at the very start or not at all, so this checks the
    // beginning of the message and leaves its end open.
    EXPECT_EQ(std::string(error.what())
                  .rfind("AppLocalizations.delegate failed to load unsupported locale \"tr_TR\". "
                         "This is likely an issue with the localizations generation tool.",
                         0),
              0u);
  }
}

}  // namespace
