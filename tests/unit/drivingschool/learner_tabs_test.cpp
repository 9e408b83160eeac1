// The driving-school tab and its sub-tabs over a store on the fake back-end: which tabs show,
// the states and the retry, the practice colours and grades, the balance and the to-do mail.

#include "driving_school_tab_controller.h"
#include "drivingschool_fixture.h"
#include "learner_tab_rules.h"
#include "practice_tab_controller.h"
#include "theory_tab_controller.h"
#include "todo_tab_controller.h"

#include "clipboard.h"
#include "url_launcher.h"

#include "models/v2_learning_algorithm.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

class LearnerTabsTest : public DrivingSchoolTest {
 protected:
  void SetUp() override {
    DrivingSchoolTest::SetUp();
    setNow("2026-12-19T10:00:00");
  }
  QStringList labels(DrivingSchoolTabController& tab) {
    QStringList list;
    for (const GoalRowsModel::Row& row : tab.tabs()->rows()) list << row[1].toString();
    return list;
  }
};

struct RecordingLauncher : UrlLauncher {
  explicit RecordingLauncher(QStringList& links, bool opens) : links(links), opens(opens) {}
  bool openUrl(const QUrl& url) override {
    links << QString::fromUtf8(url.toEncoded());
    return opens;
  }
  QStringList& links;
  bool opens;
};

struct RecordingClipboard : Clipboard {
  explicit RecordingClipboard(QStringList& texts) : texts(texts) {}
  void setText(const QString& text) override { texts << text; }
  QStringList& texts;
};

const std::vector<std::string> kStudents{"/driving_school_tab/students"};

TEST_F(LearnerTabsTest, TabsFollowFeaturesAndDataOnceAndTheExportOnlyOnAppointments) {
  struct Case {
    std::vector<std::string> features;
    ordered_json education;
    QStringList tabs;
    bool exportShown;
  };
  const ordered_json everything = {{"todos", {{{"text", "a"}}}},
                                   {"education_card_entries", {{{"rating", 1}}}},
                                   {"curricula", {{{"id", 1}}}}};
  for (const Case& c :
       {Case{{}, everything, {}, false}, Case{kStudents, ordered_json::object(), {u"Termine"_qs}, true},
        Case{kStudents, {{"open_balance", 0}}, {u"Termine"_qs, u"Aufgaben"_qs}, true},
        Case{kStudents, everything, {u"Termine"_qs, u"Aufgaben"_qs, u"Praxis"_qs, u"Theorie"_qs}, true}}) {
    loadLearner(c.features);
    loadEducation(c.education);
    DrivingSchoolTabController tab(*store);
    EXPECT_EQ(tab.state(), u"loaded"_qs);
    EXPECT_EQ(labels(tab), c.tabs);
    EXPECT_EQ(tab.showExport(), c.exportShown);
    if (c.tabs.size() > 1) {
      tab.setCurrentIndex(1);
      EXPECT_FALSE(tab.showExport());
      tab.setCurrentIndex(0);
      EXPECT_TRUE(tab.showExport());
    }
  }
  // Curricula of a reload add no tab while the page stays.
  loadEducation(ordered_json::object());
  DrivingSchoolTabController tab(*store);
  loadEducation(everything);
  EXPECT_EQ(labels(tab), (QStringList{u"Termine"_qs}));
}

TEST_F(LearnerTabsTest, AFailedLoadShowsTheFailurePageAtOnceAndTheRetryRecovers) {
  DrivingSchoolTabController empty(*store);
  EXPECT_EQ(empty.state(), u"noLearner"_qs);
  loadLearner(kStudents);
  answer("GET", u"/v2/student/education"_qs, R"({"message":"down"})", 503);
  DrivingSchoolTabController tab(*store);
  EXPECT_EQ(tab.state(), u"loading"_qs);
  QSignalSpy failed(&tab, &ActionController::failed);
  // The start's load fails: the page turns to the failure page, tries once itself, and stays there.
  EXPECT_ANY_THROW(run(store->getV2StudentEducation()));
  EXPECT_EQ(tab.state(), u"failed"_qs);
  waitUntil([this] { return sent().count(u"GET /v2/student/education"_qs) == 2; });
  EXPECT_EQ(failed.count(), 0);  // the automatic load says nothing

  tab.retry();
  EXPECT_TRUE(tab.busy());
  waitUntil([&] { return !tab.busy(); });
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(tab.state(), u"failed"_qs);

  answer("GET", u"/v2/student/education"_qs, R"({})");
  tab.retry();
  waitUntil([&] { return !tab.busy(); });
  EXPECT_EQ(tab.state(), u"loaded"_qs);
}

TEST_F(LearnerTabsTest, WhiteLabelTitles) {
  struct Case {
    ordered_json label;
    bool preference;
    const char16_t* title;
    bool logo;
  };
  for (const Case& c : {Case{{{"name_in_app", "Label"}, {"logo", {{"url", "https://img.example/logo.png"}}}}, true, u"Label", true},
                        Case{{{"name_in_app", "Label"}, {"logo", {{"url", "https://img.example/logo.png"}}}}, false, u"Label", false},
                        Case{{{"name_in_app", "   "}}, true, u"Fahrschule", false},
                        Case{{{"name_in_app", " Label "}}, true, u" Label ", false}}) {
    ordered_json label = c.label;
    label["appointments_color_scheme"] = ordered_json::object();
    loadLearner(kStudents, {{"white_label", label}});
    DrivingSchoolTabController tab(*store);
    tab.setUseWhitelabel(c.preference);
    EXPECT_EQ(tab.logo().isEmpty(), !c.logo);
    if (!c.logo) {
      EXPECT_EQ(tab.title(), QString::fromUtf16(c.title));
    }
  }
}

TEST_F(LearnerTabsTest, RatingColoursAndGrades) {
  V2LearningAlgorithm five = V2LearningAlgorithm::fromJsonText(R"({"compartments":[
      {"type":"compartment","color_light":"#000001","color_dark":"#000001"},
      {"type":"compartment","color_light":"#000002","color_dark":"#000002"},
      {"type":"compartment","color_light":"#000003","color_dark":"#000003"},
      {"type":"compartment","color_light":"#000004","color_dark":"#000004"},
      {"type":"compartment","color_light":"#000005","color_dark":"#000005"}]})");
  const CardTheme theme{0xFFFFFFFF, true};
  const std::vector<color::Argb> colors = DrivingSchoolColors::regularCompartmentsColors(five, theme);
  ASSERT_EQ(colors.size(), 5u);
  struct Case {
    double rating;
    std::size_t index;
  };
  for (const Case& c : {Case{5, 0}, Case{4, 0}, Case{3.5, 1}, Case{3, 1}, Case{2, 2}, Case{1, 4}, Case{0, 4}})
    EXPECT_EQ(ratingColor(five, c.rating, theme), colors[c.index]) << c.rating;
  EXPECT_EQ(ratingColor(V2LearningAlgorithm(), 3, theme), 0xFF9E9E9Eu);

  loadLearner(kStudents);
  loadEducation({{"education_card_entries",
                  {{{"designation", "a"}, {"rating", 5}}, {{"designation", "b"}, {"description", "A"}, {"rating", 4}},
                   {{"rating", 0}}, {{"designation", "d"}, {"rating", 3}}}}});
  PracticeTabController practice(*store);
  EXPECT_EQ(practice.meanText(), u"4"_qs);
  QStringList sections;
  for (const GoalRowsModel::Row& row : practice.entries()->rows()) sections << row[0].toString() + u':' + row[1].toString();
  EXPECT_EQ(sections, (QStringList{u"Unkategorisiert:a"_qs, u"Unkategorisiert:Unbenannt"_qs, u"Unkategorisiert:d"_qs,
                                   u"A:b"_qs}));
}

TEST_F(LearnerTabsTest, BalanceTexts) {
  for (const auto& [balance, text] : std::vector<std::pair<double, const char16_t*>>{
           {120.5, u"-120,50 €"}, {-20, u"-20,00 €"}, {0, u"0,00 €"}, {35.999, u"-36,00 €"}})
    EXPECT_EQ(openBalanceText(balance, u"de"_qs), QString::fromUtf16(text)) << balance;
  // The other languages write the amount owed as they write money.
  EXPECT_EQ(openBalanceText(390, u"en"_qs), QString::fromUtf8("-€390.00"));
  EXPECT_EQ(openBalanceText(390, u"sl"_qs), QString::fromUtf8("-390,00\u00a0€"));
  EXPECT_EQ(openBalanceText(0, u"en"_qs), QString::fromUtf8("€0.00"));
}

TEST_F(LearnerTabsTest, ToDosOpenFirstAndTheirMailKeepsTheWholeName) {
  loadLearner(kStudents, {{"contact_mail", "office@school.example"}});
  loadEducation({{"open_balance", 0},
                 {"todos",
                  {{{"text", "Sehtest"}, {"done", true}, {"valid_until", "2026-12-31T23:00:00Z"}, {"finished_on", "2026-09-10T10:00:00Z"}},
                   {{"text", "Pass & Nr. #3"}},
                   {{"text", "Foto"}, {"finished_on", "2026-09-09T23:00:00Z"}}}}});
  TodoTabController todos(*store);
  QStringList rows;
  for (const GoalRowsModel::Row& row : todos.entries()->rows()) rows << row[1].toString() + u'|' + row[2].toString();
  // Local dates: 23:00 UTC is the next day in Vienna.
  EXPECT_EQ(rows, (QStringList{u"Pass & Nr. #3|"_qs, u"Foto|Gemacht am 10.09.2026"_qs, u"Sehtest|Gültig bis 01.01.2027"_qs}));
  EXPECT_TRUE(todos.hasBalance());
  EXPECT_EQ(todos.balanceText(), u"0,00 €"_qs);

  QStringList links;
  QStringList copied;
  setUrlLauncher(std::make_unique<RecordingLauncher>(links, false));
  setClipboard(std::make_unique<RecordingClipboard>(copied));
  QSignalSpy mailFailed(&todos, &TodoTabController::mailFailed);
  todos.sendDocument(1);
  todos.sendDocument(-1);
  ASSERT_EQ(links.size(), 2);
  EXPECT_TRUE(links[0].startsWith(u"mailto:office@school.example?subject=Pass%20%26%20Nr.%20%233%20von%20Anna%20Berger&body="_qs))
      << links[0].toStdString();
  EXPECT_TRUE(links[0].contains(u"Anbei%20%C3%BCbermittle%20ich%20Ihnen%20%E2%80%9DPass%20%26%20Nr.%20%233%22"_qs))
      << links[0].toStdString();
  EXPECT_TRUE(links[1].contains(u"subject=Dokument%20von%20Anna%20Berger&body="_qs));
  EXPECT_TRUE(links[1].contains(u"Mein%20Anliegen"_qs));
  EXPECT_EQ(copied, (QStringList{u"office@school.example"_qs, u"office@school.example"_qs}));
  EXPECT_EQ(mailFailed.count(), 2);
  setUrlLauncher(nullptr);
  setClipboard(nullptr);
}

TEST_F(LearnerTabsTest, TheoryRowsSortedWithTheirReservations) {
  loadLearner(kStudents);
  loadEducation({{"curricula",
                  {{{"id", 1}, {"abbreviation", "B02"}, {"description", "b"}},
                   {{"id", 2}, {"abbreviation", "A01"}, {"description", "a"}, {"done", true}},
                   {{"id", 3}, {"abbreviation", "A05"}, {"description", "c"}}}},
                 {"course_lessons",
                  {{{"type", "reserved"}, {"start", "2026-12-19T08:00:00"}, {"end", "2026-12-19T09:00:00"}, {"curriculaIDs", {1}}},
                   {{"type", "completed"}, {"start", "2026-12-20T08:00:00"}, {"end", "2026-12-20T09:00:00"}, {"curriculaIDs", {3}}}}}});
  TheoryTabController theory(*store);
  QStringList rows;
  for (const GoalRowsModel::Row& row : theory.entries()->rows()) rows << row[1].toString() + u'|' + row[2].toString();
  EXPECT_EQ(rows, (QStringList{u"A05 c|Reserviert am So. 20.12.2026 ab 08:00"_qs, u"B02 b|"_qs, u"A01 a|"_qs}));
  EXPECT_FALSE(theory.alternatives());
}

}  // namespace
