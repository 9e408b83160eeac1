/*
 * Tests the settings pages that change something: design, language, notifications and question
 * catalogs. The design page writes to preference holders over a fake choice store, the others send
 * requests through the store to the scripted back-end. The tests check the same rules on each
 * page: choosing what is already chosen does nothing, a second tap while a change runs is dropped,
 * and a failure is signalled and leaves the page usable. Slow answers keep a change running long
 * enough to try the second tap, and the waits let it finish before requests are counted.
 */
#include "fake_choice_store.h"
#include "settings_fixture.h"

#include "catalog_settings_controller.h"
#include "language_settings_controller.h"
#include "notification_settings_controller.h"
#include "theme_settings_controller.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace morvik;
using namespace morvik::test;

namespace {

class SettingsPagesTest : public SettingsTest {
 protected:
  // With both hints off, text-to-speech starts switched off. The design test relies on that when
  // setTts(false) must write nothing.
  struct NoAssistance : PlatformA11y {
    bool accessibleNavigation() const override { return false; }
    bool highContrast() const override { return false; }
  };
  // The order of the members matters: they are initialised from top to bottom, and the notifiers
  // are built from choices and platform. Tests declare this before the page, so it also outlives
  // the page that uses the holders.
  struct Holders {
    FakeChoiceStore choices;
    NoAssistance platform;
    ThemePreferenceNotifier mode{choices};
    FontPreferenceNotifier font{choices};
    ThemeUseWhitelabelPreferenceNotifier whitelabel{choices};
    DesktopLayoutOptionProvider layout{choices};
    QuestionScreenTtsNotifier tts{choices, platform};
    SymbolPreferenceNotifier symbols{choices, platform};
    ThemeSettingsHolders all() { return {mode, font, whitelabel, layout, tts, symbols}; }
  };

  // Three different languages: German with its own name, Turkish with only a German name, and
  // Serbian with no name at all and not offered for the exam. The row tests need each of these
  // cases.
  void loadLanguageList() {
    answer("GET", u"/v2/languages"_qs,
           text({{{"id", "de"}, {"supported_exam_language", true}, {"emoji", "🇩🇪"}, {"designations", {{"de", "Deutsch"}, {"en", "German"}}}},
                 {{"id", "tr"}, {"supported_exam_language", true}, {"emoji", "🇹🇷"}, {"designations", {{"de", "Türkisch"}}}},
                 {{"id", "sr"}, {"supported_exam_language", false}, {"emoji", "🇷🇸"}, {"designations", ordered_json::object()}}}));
    run(store->getV2Languages());
  }
  // An empty object when no PATCH was sent, because an empty body parses to a null document.
  QJsonObject lastPatch() const { return QJsonDocument::fromJson(lastBody("PATCH")).object(); }
  // Counts by method alone, whatever the path, so requests for different topics add up.
  int requestsOf(const QByteArray& method) const {
    int count = 0;
    for (const RecordedRequest& request : backend.requests()) count += request.method == method;
    return count;
  }
};

}  // namespace

TEST_F(SettingsPagesTest, EachDesignControlSetsOneHolderAndTheChosenRowNone) {
  loadStudent(text(studentJson()));
  Holders holders;
  ThemeSettingsController page(*store, holders.all());
  // Index 0, the white label and no text-to-speech are the starting values, so none of these five
  // calls may reach the choice store.
  page.chooseMode(0);  // already chosen
  page.chooseFont(0);
  page.chooseLayoutOption(0);
  page.chooseWhitelabel(true);
  page.setTts(false);
  EXPECT_TRUE(holders.choices.writes.isEmpty());

  page.chooseMode(3);
  page.chooseFont(2);
  page.chooseLayoutOption(1);
  page.setTts(true);
  page.setSymbols(true);
  page.chooseWhitelabel(false);
  // All six changes are started before the wait, and the list below expects their writes in the
  // order of the calls.
  waitUntil([&] { return !page.busy(); });
  EXPECT_EQ(holders.choices.writes,
            (QStringList{u"theme_mode"_qs, u"theme_font_mode"_qs, u"desktop_layout_option"_qs, u"question_screen_tts"_qs,
                         u"question_screen_symbols"_qs, u"theme_use_white_label"_qs}));
  EXPECT_EQ(page.mode(), 3);
  EXPECT_EQ(page.font(), 2);
  EXPECT_EQ(page.layoutOption(), 1);
  EXPECT_TRUE(page.tts());
  EXPECT_FALSE(page.useWhitelabel());

  QSignalSpy failed(&page, &ActionController::failed);
  // A write that fails must leave the mode at the 3 chosen before and raise the signal once.
  holders.choices.failWrites = true;
  page.chooseMode(1);
  waitUntil([&] { return !page.busy(); });
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(page.mode(), 3);
}

TEST_F(SettingsPagesTest, TheThemeSectionNeedsAWhiteLabelScheme) {
  // One scheme is enough, light or dark. A white label whose two schemes are both null counts the
  // same as having none.
  const struct {
    const char* name;
    ordered_json school;
    bool shown;
  } cases[] = {
      {"no white label", ordered_json::object(), false},
      {"no schemes", {{"white_label", whiteLabelJson(nullptr, nullptr)}}, false},
      {"dark only", {{"white_label", whiteLabelJson(nullptr, "#00ff00")}}, true},
      {"light only", {{"white_label", whiteLabelJson("#ff0000", nullptr)}}, true},
  };
  // Shared by all cases, since none of them changes a preference.
  Holders holders;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadStudent(text(studentJson({{"driving_school", c.school}})));
    ThemeSettingsController page(*store, holders.all());
    EXPECT_EQ(page.showThemeSection(), c.shown);
  }
  // The school's card previews the school's colours, the product's card the product's.
  ThemeSettingsController page(*store, holders.all());
  // The store still holds the school of the last case, "light only", so the expected colour is its
  // red.
  EXPECT_EQ(page.schoolPreview().value(u"primary"_qs).value<QColor>(), QColor(u"#ff0000"_qs));
  EXPECT_NE(page.productPreview().value(u"primary"_qs).value<QColor>(), QColor(u"#ff0000"_qs));
}

TEST_F(SettingsPagesTest, LanguageRowsAndTheTwoChangesShareOneGuard) {
  loadLanguageList();
  // The learner's exam language is Turkish, which the app has no texts for: it shows German.
  loadStudent(text(studentJson({{"language_id", "tr"}, {"secondary_language_id", "sr"}})));
  // Makes sure that the shown language and the stored exam language differ. If they were the same,
  // the selected row below could not tell which of the two it follows.
  ASSERT_NE(store->language(), nullptr);
  ASSERT_EQ(store->language()->id, u"de"_qs);
  LanguageSettingsController page(*store);
  QAbstractItemModelTester examTester(page.examLanguages(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QAbstractItemModelTester translationTester(page.translations(),
                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
  page.componentComplete();
  EXPECT_FALSE(page.mopedWarning());

  const auto& exam = page.examLanguages()->rows();
  // Serbian is missing here because it is no exam language. The translations offer it, so they
  // have four rows: "none" and the three languages.
  ASSERT_EQ(exam.size(), 2u);
  EXPECT_EQ(exam[0].title, u"Deutsch"_qs);
  // The title is the language's name in itself and falls back to the id in capitals. The subtitle
  // is the German name with the same fallback, which is why Serbian reads "SR" twice.
  EXPECT_EQ(exam[1].title, u"TR"_qs);  // no name of its own
  EXPECT_EQ(exam[1].subtitle, u"Türkisch"_qs);
  EXPECT_FALSE(exam[0].selected);
  EXPECT_TRUE(exam[1].selected);  // the stored exam language, not the display language
  const auto& translations = page.translations()->rows();
  ASSERT_EQ(translations.size(), 4u);
  EXPECT_EQ(translations[0].title, u"Keine Übersetzung anzeigen"_qs);
  EXPECT_FALSE(translations[0].selected);
  EXPECT_EQ(translations[3].title, u"SR"_qs);
  EXPECT_EQ(translations[3].subtitle, u"SR"_qs);
  EXPECT_TRUE(translations[3].selected);

  QSignalSpy snackbars(&page, &LanguageSettingsController::snackbarRequested);
  answerSlowly("PATCH", u"/v2/student/language"_qs, 200, "[]");
  // An empty id stands for no translation and is sent as JSON null. The exam language goes along
  // unchanged, as the request carries both.
  page.changeSecondaryLanguage(QString());
  page.changeLanguage(u"de"_qs);  // ignored while the first change runs
  // Waits for the body too, so that lastPatch() has something to parse.
  waitUntil([&] { return requestsOf("PATCH") == 1 && !lastBody("PATCH").isEmpty(); });
  QCoreApplication::processEvents();
  EXPECT_EQ(lastPatch(), (QJsonObject{{u"language_id"_qs, u"tr"_qs}, {u"secondary_language_id"_qs, QJsonValue::Null}}));
  EXPECT_EQ(snackbars.count(), 1);
  waitUntil([&] { return page.translations()->rows()[0].selected; });

  // Once the first change is done, the next one is sent; it keeps the translation shown.
  QTest::qWait(300);
  page.changeLanguage(u"de"_qs);
  // Two requests after three calls: the change made while the first one ran was dropped, not sent
  // later.
  waitUntil([&] { return requestsOf("PATCH") == 2; });
  // The second answer is just as slow; the wait lets it arrive while the page still exists.
  QTest::qWait(300);
  EXPECT_EQ(lastPatch(), (QJsonObject{{u"language_id"_qs, u"de"_qs}, {u"secondary_language_id"_qs, QJsonValue::Null}}));
}

TEST_F(SettingsPagesTest, AFailedLanguageChangeGoesToTheDialogAndFreesTheGuard) {
  loadLanguageList();
  loadStudent(text(studentJson()));
  LanguageSettingsController page(*store);
  QSignalSpy failed(&page, &ActionController::failed);
  answer("PATCH", u"/v2/student/language"_qs, "{}", 500);
  page.changeSecondaryLanguage(u"tr"_qs);
  waitUntil([&] { return failed.count() == 1; });
  EXPECT_EQ(lastPatch(), (QJsonObject{{u"language_id"_qs, u"de"_qs}, {u"secondary_language_id"_qs, u"tr"_qs}}));
  // If a failure left the guard set, this call would be dropped and the wait for a second failure
  // would run out.
  page.changeSecondaryLanguage(QString());
  // The second change is sent too and fails the same way.
  waitUntil([&] { return failed.count() == 2; });
  EXPECT_EQ(requestsOf("PATCH"), 2);
}

TEST_F(SettingsPagesTest, ATopicTapReadsTheStoredStateAndIgnoresTapsWhileItRuns) {
  loadStudent(text(studentJson({{"notification_topics",
                                 {{{"topic", "news"}, {"designation", "Neuigkeiten"}, {"subscribed", true}},
                                  {{"topic", "goals"}, {"subscribed", false}}}}})));
  NotificationSettingsController page(*store);
  QAbstractItemModelTester tester(page.topics(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(page.topics()->rows().size(), 2u);
  // A topic without a designation is still listed, with an empty text.
  EXPECT_EQ(page.topics()->rows()[1].designation, QString());

  // Subscribing is a PUT and unsubscribing a DELETE on the same path, so the method shows which
  // state the page started from.
  answerSlowly("DELETE", u"/v2/student/notification-topic/news/subscription"_qs, 200, "{}");
  answer("PUT", u"/v2/student/notification-topic/goals/subscription"_qs, "{}", 500);
  QSignalSpy failed(&page, &ActionController::failed);
  page.toggle(0);
  page.toggle(0);  // while its request runs
  EXPECT_FALSE(page.topics()->rows()[0].subscribed);  // at once
  // A tap on another topic is not dropped, although the request of the first one is still running.
  page.toggle(1);
  waitUntil([&] { return failed.count() == 1; });
  EXPECT_FALSE(page.topics()->rows()[1].subscribed);  // the store put the mark back
  waitUntil([&] { return requestsOf("DELETE") == 1; });
  // Gives a second DELETE, if one had been sent by mistake, time to show up before the count.
  QTest::qWait(300);
  EXPECT_EQ(requestsOf("DELETE"), 1);
  EXPECT_EQ(requestsOf("PUT"), 1);

  answer("PUT", u"/v2/student/notification-topic/news/subscription"_qs, "{}");
  page.toggle(0);  // the stored state is now "not subscribed": subscribe
  // The second PUT overall: the refused one for "goals" is counted as well, hence the check of the
  // path.
  waitUntil([&] { return requestsOf("PUT") == 2; });
  EXPECT_EQ(backend.requests().last().path, u"/v2/student/notification-topic/news/subscription"_qs);
  QTest::qWait(200);  // the answer arrives
  EXPECT_TRUE(page.topics()->rows()[0].subscribed);
}

TEST_F(SettingsPagesTest, TheCompactListKeepsMultiVersionCatalogsAndASuccessCloses) {
  // Catalog 1 has a single version, 11, and catalog 2 has two, 21 and 22, with 21 selected.
  answer("GET", u"/v2/student/question/catalogs"_qs,
         textList({catalogJson(1, {11}), catalogJson(2, {21, 22})}));
  run(store->getV2StudentQuestionCatalogs());
  CatalogSettingsController full(*store);
  CatalogSettingsController compact(*store);
  compact.setCompact(true);
  QAbstractItemModelTester tester(compact.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(full.rows()->rows().size(), 5u);  // two headings, three versions
  const auto& rows = compact.rows()->rows();
  // A heading with versions 21 and 22. Catalog 1 offers no choice and is left out together with
  // its heading.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].heading);
  EXPECT_EQ(rows[0].catalogId, 2);
  EXPECT_TRUE(rows[1].selected);

  QSignalSpy chosen(&compact, &CatalogSettingsController::chosen);
  QSignalSpy failed(&compact, &ActionController::failed);
  compact.choose(2, 21);  // the selected one: nothing happens
  EXPECT_FALSE(compact.choosing());

  // The catalog's id is part of the path, while the chosen version travels in the query.
  answer("PATCH", u"/v2/student/question/2/catalog"_qs, "{}", 500);
  compact.choose(2, 22);
  EXPECT_TRUE(compact.rows()->rows()[2].selected);  // at once
  compact.choose(2, 21);  // ignored while the first choice runs
  waitUntil([&] { return !compact.choosing(); });
  EXPECT_EQ(failed.count(), 1);
  // Closing depends on this signal, so a refused choice must not raise it.
  EXPECT_EQ(chosen.count(), 0);
  // Three calls, one request: the first named the selected version and the third came while the
  // second was running.
  EXPECT_EQ(requestsOf("PATCH"), 1);
  EXPECT_EQ(backend.requests().last().query.queryItemValue(u"questionCatalogVersionID"_qs), u"22"_qs);

  answer("PATCH", u"/v2/student/question/2/catalog"_qs, textList({catalogJson(1, {11}), catalogJson(2, {21, 22})}));
  // This time 21 is sent, though the first call ignored it: the refused choice did not bring it
  // back as the version to skip.
  compact.choose(2, 21);
  waitUntil([&] { return !compact.choosing(); });
  EXPECT_EQ(chosen.count(), 1);
}

TEST_F(SettingsPagesTest, OnlySingleVersionCatalogsLeaveTheCompactListEmpty) {
  // One version leaves nothing to choose, so not even a heading remains.
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {11})}));
  run(store->getV2StudentQuestionCatalogs());
  CatalogSettingsController compact(*store);
  compact.setCompact(true);
  EXPECT_EQ(compact.rows()->rowCount(), 0);
}
