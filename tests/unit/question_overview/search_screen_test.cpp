// The overview's controller and the bookmark over a store on the fake back-end.

#include "overview_fixture.h"
#include "saved_question_controller.h"
#include "search_screen_controller.h"

#include "store_fixture.h"
#include "store_records.h"

#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

ordered_json compartment(const char* type) {
  return {{"type", type}, {"color_light", "#FF0000"}, {"color_dark", "#FF0000"}, {"forgetting_days", 3}};
}

class SearchScreenTest : public StoreTest {
 protected:
  void loadAll(bool hints = true) {
    loadLanguages({"de", "en"});
    ordered_json features = ordered_json::array();
    if (hints) features.push_back("/question_view/hints");
    loadStudent(text(studentJson(
        {{"secondary_language_id", "en"},
         {"driving_school",
          {{"features", features},
           {"learning_algorithm",
            {{"compartments", {compartment("never_answered"), compartment("compartment"), compartment("compartment")}}}}}}})));
    answer("GET", u"/v2/student/question/catalogs"_qs, overviewCatalogsJson());
    run(store->getV2StudentQuestionCatalogs());
  }

  std::unique_ptr<SearchScreenController> open(const QString& source, const QString& sort = u"questionNrAsc"_qs,
                                               QVariantList ids = {}) {
    auto screen = std::make_unique<SearchScreenController>(*store);
    screen->setProperty("source", source);
    screen->setProperty("initialSort", sort);
    screen->setProperty("questionIds", ids);
    screen->componentComplete();
    return screen;
  }

  static std::vector<qint64> listedIds(const SearchScreenController& screen) {
    std::vector<qint64> ids;
    for (const V2Question* question : screen.listed()) ids.push_back(question->id);
    return ids;
  }

  static QVariant role(SearchScreenController& screen, int row, const QByteArray& name) {
    QuestionOverviewModel* model = screen.questions();
    return model->data(model->index(row), model->roleNames().key(name));
  }
};

TEST_F(SearchScreenTest, ExpansionClearedBySearchAndSortButNotByFilters) {
  loadAll();
  auto screen = open(u"all"_qs);
  QAbstractItemModelTester tester(screen->questions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(screen->listedCount(), 6);
  EXPECT_TRUE(screen->expandAllEnabled());
  EXPECT_FALSE(screen->collapseAllEnabled());

  screen->expandAll();
  EXPECT_FALSE(screen->expandAllEnabled());
  EXPECT_TRUE(screen->collapseAllEnabled());
  EXPECT_TRUE(role(*screen, 5, "expanded").toBool());

  // Easy questions off: 3 of them stay listed, all 6 stay expanded, so expand all is offered.
  screen->setFilterOn(int(QuestionFilter::difficultyEasy), false);
  EXPECT_EQ(listedIds(*screen), (std::vector<qint64>{4, 3, 5}));
  EXPECT_TRUE(screen->collapseAllEnabled());
  EXPECT_TRUE(screen->expandAllEnabled());
  EXPECT_TRUE(role(*screen, 0, "expanded").toBool());

  screen->setSearchText(u"vorrang"_qs);
  EXPECT_FALSE(screen->collapseAllEnabled());
  EXPECT_EQ(listedIds(*screen), (std::vector<qint64>{4}));

  screen->setExpanded(0, true);
  EXPECT_TRUE(screen->collapseAllEnabled());
  EXPECT_FALSE(screen->expandAllEnabled());
  screen->setSort(int(QuestionSort::progressAsc));
  EXPECT_FALSE(screen->collapseAllEnabled());
  EXPECT_FALSE(role(*screen, 0, "expanded").toBool());

  screen->setFilterOn(int(QuestionFilter::difficultyEasy), true);
  screen->setSearchText(QString());
  EXPECT_EQ(screen->listedCount(), 6);
  EXPECT_EQ(screen->switchedOffFilters(), QList<int>());
}

TEST_F(SearchScreenTest, CardsShowBothLanguagesTheLabelAndTheHintWhenEnabled) {
  loadAll();
  auto screen = open(u"all"_qs);
  EXPECT_EQ(role(*screen, 0, "text").toString(), u"Was bedeutet dieses Zeichen?"_qs);
  EXPECT_EQ(role(*screen, 0, "secondaryText").toString(), u"What does this sign mean?"_qs);
  EXPECT_EQ(role(*screen, 0, "label").toString(), u"Hauptfrage 1 - 2 Punkte"_qs);
  EXPECT_EQ(role(*screen, 0, "hint").toString(), u"Ein Hinweis"_qs);
  EXPECT_EQ(role(*screen, 0, "heroTag").toString(), u"question_image_0"_qs);
  EXPECT_EQ(role(*screen, 0, "boxes").toList().size(), 2);
  EXPECT_EQ(role(*screen, 0, "topRadius").toInt(), 12);
  EXPECT_EQ(role(*screen, 5, "bottomRadius").toInt(), 12);
  // Question 5 has no English content: no second line.
  EXPECT_EQ(role(*screen, 5, "secondaryText").toString(), QString());

  loadAll(false);
  auto plain = open(u"all"_qs);
  EXPECT_EQ(role(*plain, 0, "hint").toString(), QString());
}

TEST_F(SearchScreenTest, WithoutALanguageNothingIsListed) {
  answer("GET", u"/v2/student/question/catalogs"_qs, overviewCatalogsJson());
  run(store->getV2StudentQuestionCatalogs());
  auto screen = open(u"all"_qs);
  EXPECT_EQ(screen->error(), u"language is null"_qs);
  EXPECT_EQ(screen->listedCount(), 0);
  EXPECT_EQ(screen->sourceCount(), 7);
}

TEST_F(SearchScreenTest, TheSourceIsTakenOnce) {
  loadAll();
  auto screen = open(u"saved"_qs, QString());
  EXPECT_EQ(screen->sourceCount(), 0);
  EXPECT_FALSE(screen->expandAllEnabled());
  EXPECT_FALSE(screen->collapseAllEnabled());
  answer("PUT", u"/v2/student/question/3/save"_qs, "");
  run(store->putV2StudentQuestionSave(3, V2SavedQuestionPut()));
  EXPECT_EQ(screen->sourceCount(), 0);
  EXPECT_EQ(open(u"saved"_qs, QString())->sourceCount(), 1);
  // Unknown ids are left out of a given list.
  EXPECT_EQ(open(u"questions"_qs, QString(), {3, 4, 999})->sourceCount(), 2);
}

TEST_F(SearchScreenTest, GradeCardsOfTheListedQuestionsAndLearningWhatIsListed) {
  loadAll();
  Navigator navigator;
  NuvraApp::navigatorKey().attach(&navigator);
  auto screen = std::make_unique<SearchScreenController>(*store);
  screen->setProperty("showGradeCards", true);
  screen->setProperty("questionIds", QVariantList{1, 2, 3, 6});
  screen->componentComplete();
  // Question 6 has no German content.
  EXPECT_EQ(screen->listedCount(), 3);
  ASSERT_EQ(screen->gradeCards()->count(), 3);
  EXPECT_EQ(screen->gradeCards()->rows()[0][3].toInt(), 3);  // all never answered

  screen->setSearchText(u"zeichen"_qs);
  screen->learn(false, false);
  ASSERT_TRUE(navigator.topRouteId());
  EXPECT_EQ(navigator.pageOf(*navigator.topRouteId()), u"QuestionScreen"_qs);
  EXPECT_EQ(navigator.propertiesOf(*navigator.topRouteId())[u"questionCount"_qs].toInt(), 1);
  EXPECT_FALSE(navigator.propertiesOf(*navigator.topRouteId())[u"shuffle"_qs].toBool());

  screen->openGradeCard(0);
  EXPECT_EQ(navigator.pageOf(*navigator.topRouteId()), u"QuestionOverviewScreen"_qs);
  EXPECT_EQ(navigator.propertiesOf(*navigator.topRouteId())[u"questionIds"_qs].toList().size(), 1);
  NuvraApp::navigatorKey().detach(&navigator);
}

TEST_F(SearchScreenTest, BookmarkMarksThenUnmarksAndReportsAFailure) {
  loadAll();
  SavedQuestionController button(*store);
  QSignalSpy failed(&button, &ActionController::failed);
  button.setQuestionId(3);
  EXPECT_FALSE(button.saved());
  EXPECT_EQ(button.tooltip(), u"Frage markieren"_qs);

  answer("PUT", u"/v2/student/question/3/save"_qs, "");
  answer("DELETE", u"/v2/student/question/3/save"_qs, "", 500);
  button.toggle();
  EXPECT_TRUE(button.saved());  // before the answer
  EXPECT_EQ(button.tooltip(), u"Frage nicht mehr markieren"_qs);
  waitUntil([&] { return !button.busy(); });
  button.toggle();
  EXPECT_FALSE(button.saved());
  waitUntil([&] { return !button.busy(); });
  EXPECT_EQ(sent().filter(u"/save"_qs),
            (QStringList{u"PUT /v2/student/question/3/save"_qs, u"DELETE /v2/student/question/3/save"_qs}));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(button.saved());  // the store put the mark back
}

}  // namespace
