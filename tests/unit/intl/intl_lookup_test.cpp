/*
 * Checks what the lookup returns for a German source text: the text selects a row by its key, the
 * row gives the wording of the current language, and parameters and a count complete it. When
 * there is no row or the entry fails, the German text comes back and a line goes to standard
 * output, which the tests capture around the call. The language is shared state, so a test sets it
 * before the lookups that depend on it.
 */
#include "intl_extension.h"
#include "intl_test_fixture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Lets a test write names as plain literals. An entry may hold an invalid QVariant, which the
// failure cases use for a parameter without a value.
QVariantMap params(std::initializer_list<std::pair<const char*, QVariant>> values) {
  QVariantMap map;
  for (const auto& [name, value] : values) map.insert(QString::fromLatin1(name), value);
  return map;
}

TEST_F(IntlTest, MissingTextIsShownInGermanAndReportedOnce) {
  CaptureStdout();
  // The same missing text is asked for three times, yet the expected output holds one line for it.
  // Its mark stays as written.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(IntlExtension::intl(QStringLiteral("Hallo {nobody}!")), "Hallo {nobody}!");
  // The report compares whole texts: the same key with other spaces is reported again.
  IntlLocalizations::i18n(QStringLiteral("Hallo  {nobody}!"));
  // Ends the capture. The second line comes from the text with two spaces.
  EXPECT_EQ(GetCapturedStdout(),
            "Translation for [Hallo {nobody}!] not found\nTranslation for [Hallo  {nobody}!] not found\n");
}

// A name the back-end sends is its row's text where the tables have it, else as sent and unreported.
TEST_F(IntlTest, KnownServerNamesAreLookedUp) {
  setLanguage("en");
  CaptureStdout();
  // Here the row exists. The next name has none and comes back unchanged, and the empty output
  // below proves that neither call printed a report.
  EXPECT_EQ(IntlLocalizations::i18nKnown(u"Schnee oder Eis"_qs), u"Snow or ice"_qs);
  EXPECT_EQ(IntlLocalizations::i18nKnown(u"Glatteis am Pass"_qs), u"Glatteis am Pass"_qs);
  EXPECT_EQ(GetCapturedStdout(), "");
}

TEST_F(IntlTest, SpacesTabsAndLineFeedsDoNotChangeTheRow) {
  setLanguage("en");
  // The key ignores the leading space, the tab and the line feed, so this finds the row of
  // "Abbrechen".
  EXPECT_EQ(IntlExtension::intl(QStringLiteral(" Abbre\tchen\n")), "Cancel");
  // Nothing is left of this text for the key, so it shares the row of the empty text, whose
  // wording is empty, instead of being returned as it was passed.
  EXPECT_EQ(IntlExtension::intl(QStringLiteral("  \n\t")), "");
  CaptureStdout();
  EXPECT_EQ(IntlExtension::intl(QStringLiteral("Abbrechen\r")), "Abbrechen\r");  // a carriage return counts
  EXPECT_NE(GetCapturedStdout().find("not found"), std::string::npos);
}

TEST_F(IntlTest, TemplatesTakeTheirParametersByName) {
  setLanguage("hr");
  const QString text = QStringLiteral("Unterschrift von {firstname} {surname}");
  // A parameter without a mark in the text, "extra", is ignored and doesn't make the entry fail.
  EXPECT_EQ(IntlExtension::intl(text, params({{"firstname", "Ana"}, {"surname", "Horvat"}, {"extra", "x"}})),
            "Potpis od Ana Horvat");
  // The number is turned into text on insertion. The fixed "1000 km" has no braces and is plain
  // wording of the row.
  EXPECT_EQ(IntlExtension::intl(QStringLiteral("{amount} km von 1000 km"), params({{"amount", 250}})),
            "250 km od 1000 km");
}

// The lookup is stored as a function so that the loop can run it inside the capture, and more than
// once.
struct FailureCase {
  const char* name;
  std::function<QString()> lookup;
  const char* german;
  const char* messageStart;
};

TEST_F(IntlTest, FailingEntriesPrintTheFailureAndShowTheGermanText) {
  // With Slovenian set, a German result shows that the fallback was taken and not the normal
  // wording.
  setLanguage("sl");
  const QString page = QStringLiteral("Unbekannte Seite\n\n{value}");
  const QString signature = QStringLiteral("Unterschrift von {firstname} {surname}");
  const QString topics = QStringLiteral("{amount} Themen durchsuchen...");
  // A row fails when a parameter is absent or has no value, when a plural row is read without a
  // count, even though its amount is given, and when a plain row is read with one. The name in the
  // message tells which call was used, and line feeds in the source text are printed as \n.
  const FailureCase cases[] = {
      {"no parameters", [&] { return IntlLocalizations::i18n(page); }, "Unbekannte Seite\n\n{value}",
       "i18n error for \"Unbekannte Seite\\n\\n{value}\": "},
      {"one parameter missing",
       [&] {
         return IntlLocalizations::i18n(signature, params({{"firstname", "Ana"}}));
       },
       "Unterschrift von {firstname} {surname}", "i18n error for \"Unterschrift von {firstname} {surname}\": "},
      {"parameter without value",
       [&] {
         return IntlLocalizations::i18n(signature, params({{"firstname", "Ana"}, {"surname", QVariant()}}));
       },
       "Unterschrift von {firstname} {surname}", "i18n error for \"Unterschrift von {firstname} {surname}\": "},
      {"plural without count",
       [&] {
         return IntlLocalizations::i18n(topics, params({{"amount", "3"}}));
       },
       "{amount} Themen durchsuchen...", "i18n error for \"{amount} Themen durchsuchen...\": "},
      {"plain with count", [&] { return IntlLocalizations::i18nPlural(QStringLiteral("Weiter"), 2); }, "Weiter",
       "i18nPlural error for \"Weiter\": "},
  };
  for (const FailureCase& c : cases) {
    // Two rounds, since a failing entry is not remembered the way a missing text is: both must
    // print.
    for (int repeat = 0; repeat < 2; ++repeat) {
      CaptureStdout();
      EXPECT_EQ(c.lookup(), QString::fromUtf8(c.german)) << c.name;
      const std::string printed = GetCapturedStdout();
      // Compares the beginning only, because the reason after the colon is left open.
      EXPECT_EQ(printed.rfind(c.messageStart, 0), 0u) << c.name << ": " << printed;  // printed every time
    }
  }
  // The failure leaves the lookup working.
  EXPECT_EQ(IntlLocalizations::i18n(page, params({{"value", "/x"}})), "Neznana stran\n\n/x");
}

struct PluralCase {
  const char* language;
  const char* one;
  const char* two;  // the language's own forms; nullptr where it has none
  const char* few;
  const char* other;
  const char* formsByCount;  // 'o' one, 't' two, 'f' few, '-' other, for the counts below
};

// Croatian says "2 teme" and "5 tema"; Slovenian "2 temi", "3 teme" and "5 tem".
TEST_F(IntlTest, PluralFormFollowsTheCountPerLanguage) {
  // Position i here belongs to character i of formsByCount. For Croatian, 21 and 101 take "one"
  // and 102 takes "few", while 11 and 111 take "other". For Slovenian, 21 takes "other" but 101
  // "one" and 102 "two".
  const qint64 counts[] = {0, 1, 2, 3, 5, 11, 21, 101, 102, 111};
  const PluralCase cases[] = {
      {"de", "%1 Thema durchsuchen...", nullptr, nullptr, "%1 Themen durchsuchen...", "-o--------"},
      {"en", "Search %1 topic...", nullptr, nullptr, "Search %1 topics...", "-o--------"},
      {"hr", "Pretraži %1 temu...", nullptr, "Pretraži %1 teme...", "Pretraži %1 tema...", "-off--oof-"},
      {"sl", "Preišči %1 temo...", "Preišči %1 temi...", "Preišči %1 teme...", "Preišči %1 tem...", "-otf---ot-"},
  };
  for (const PluralCase& c : cases) {
    setLanguage(c.language);
    for (int i = 0; i < 10; ++i) {
      const char form = c.formsByCount[i];
      // The nullptr entries are not reached: the German and English patterns hold no 't' or 'f',
      // and the Croatian one no 't'. Changing a pattern means filling in the matching text.
      const char* text = form == 'o' ? c.one : form == 't' ? c.two : form == 'f' ? c.few : c.other;
      EXPECT_EQ(IntlLocalizations::i18nPlural(QStringLiteral("{amount} Themen durchsuchen..."), counts[i],
                                              params({{"amount", counts[i]}})),
                QString::fromUtf8(text).arg(counts[i]))
          << c.language << " " << counts[i];
    }
  }
  setLanguage("hr");
  // The count 2 selects "sata", and the string "2" is what appears in the text.
  EXPECT_EQ(IntlLocalizations::i18nPlural(QStringLiteral("{amount} Stunden gelernt"), 2, params({{"amount", "2"}})),
            QString::fromUtf8("2 sata učenja"));
}

TEST_F(IntlTest, ZeroFormAndCountOnlyChooseTheForm) {
  const QString modules = QStringLiteral("{amount} Module ausgewählt");
  const char* zero[] = {"Probeprüfung", "Mock test", "Probni ispit", "Poskusni izpit"};
  const char* languages[] = {"de", "en", "hr", "sl"};
  for (int i = 0; i < 4; ++i) {
    setLanguage(languages[i]);
    // The zero wording has no mark, so the amount "7" doesn't show up in the result. This also
    // tells the count apart from the parameter: 0 decides, not 7.
    EXPECT_EQ(IntlLocalizations::i18nPlural(modules, 0, params({{"amount", "7"}})), QString::fromUtf8(zero[i]));
  }
  setLanguage("de");
  // The count 1 selects the singular "Modul" although the inserted amount names two things.
  EXPECT_EQ(IntlLocalizations::i18nPlural(modules, 1, params({{"amount", "A, B"}})), "A, B Modul ausgewählt");
  EXPECT_EQ(IntlLocalizations::i18nPlural(modules, 2, params({{"amount", "2"}})), "2 Module ausgewählt");
  setLanguage("hr");
  const QString hours = QStringLiteral("{amount} Stunden gelernt");
  // The same 21 is singular in Croatian, "sat", but takes the general form in Slovenian, "ur",
  // where 101 is the singular, "ura".
  EXPECT_EQ(IntlLocalizations::i18nPlural(hours, 21, params({{"amount", 21}})), QString::fromUtf8("21 sat učenja"));
  setLanguage("sl");
  EXPECT_EQ(IntlLocalizations::i18nPlural(hours, 21, params({{"amount", 21}})), QString::fromUtf8("21 ur učenja"));
  EXPECT_EQ(IntlLocalizations::i18nPlural(hours, 101, params({{"amount", 101}})), QString::fromUtf8("101 ura učenja"));
  // The count selects one form for the whole sentence, while three parameters fill it. The space
  // at the start of the expected text must survive, so the result is not trimmed.
  const QString summary = QStringLiteral("{correct} richtig, {wrong} falsch und {amount} insgesamt");
  EXPECT_EQ(IntlLocalizations::i18nPlural(summary, 1, params({{"correct", 1}, {"wrong", 0}, {"amount", 1}})),
            " 1 pravilno, 0 napačno in 1 skupaj");
}

TEST_F(IntlTest, SameCallFollowsALanguageChange) {
  // The same text and parameters are used for all three calls, so a result kept from the earlier
  // language would show up here.
  const QString text = QStringLiteral("Hallo {name}!");
  const QVariantMap name = params({{"name", "Ana"}});
  EXPECT_EQ(IntlExtension::intl(text, name), "Hallo Ana!");
  setLanguage("sl");
  EXPECT_EQ(IntlExtension::intl(text, name), "Živjo Ana!");
  setLanguage("en");
  EXPECT_EQ(IntlExtension::intl(text, name), "Hello Ana!");
}

}  // namespace
