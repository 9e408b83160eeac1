// The overview's controller and the bookmark over a store on the fake back-end.

#include "overview_fixture.h"
#include "saved_question_controller.h"
#include "search_screen_controller.h"
#include "exam_question_result_data.h"
#include "question_listing.h"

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
  // Loads languages, student and catalogue in turn. A second call in the same test replaces the
  // student, which is how the hints feature gets switched off half-way.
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

  // Plays the part of the QML engine: properties first, then componentComplete. The controller
  // reads its source at that point, so source and ids have to be set before it.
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
    // Looks the role number up backwards by its name. QHash::key returns 0, which is
    // Qt::DisplayRole, for a name the model does not have, so a misspelt name shows up only as an
    // unexpected value.
    return model->data(model->index(row), model->roleNames().key(name));
  }
};

// Expansion belongs to a question and outlives its being filtered out, but a new search text or
// sort order drops it. One screen goes through all the steps, so each starts from the state the
// step before left.
TEST_F(SearchScreenTest, ExpansionClearedBySearchAndSortButNotByFilters) {
  loadAll();
  auto screen = open(u"all"_qs);
  QAbstractItemModelTester tester(screen->questions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Six of the catalogue's seven questions are listed, because question 6 has no German content.
  // The ASSERT guards the read of row 5 below.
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

  // Search ignores case: this spelling and the capitalised one in the result test below both find
  // question 4.
  screen->setSearchText(u"vorrang"_qs);
  EXPECT_FALSE(screen->collapseAllEnabled());
  EXPECT_EQ(listedIds(*screen), (std::vector<qint64>{4}));

  // One question is listed, so expanding its row already expands all that is listed, and only
  // collapse all remains on offer.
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
  // The rounding marks the ends of the list: the first card is rounded at the top, the last of the
  // six at the bottom.
  EXPECT_EQ(role(*screen, 0, "topRadius").toInt(), 12);
  EXPECT_EQ(role(*screen, 5, "bottomRadius").toInt(), 12);
  // Question 5 has no English content: no second line.
  EXPECT_EQ(role(*screen, 5, "secondaryText").toString(), QString());

  loadAll(false);
  auto plain = open(u"all"_qs);
  EXPECT_EQ(role(*plain, 0, "hint").toString(), QString());
}

TEST_F(SearchScreenTest, WithoutALanguageNothingIsListed) {
  // Without loadAll there are neither languages nor a student. The source still counts all seven
  // questions, because sourceCount does not depend on what can be listed.
  answer("GET", u"/v2/student/question/catalogs"_qs, overviewCatalogsJson());
  run(store->getV2StudentQuestionCatalogs());
  auto screen = open(u"all"_qs);
  EXPECT_EQ(screen->error(), u"language is null"_qs);
  EXPECT_EQ(screen->listedCount(), 0);
  EXPECT_EQ(screen->sourceCount(), 7);
}

// A screen keeps the source it read in componentComplete. After question 3 is saved, the open
// screen still counts 0 while a newly opened one counts 1.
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
  // The controller opens its pages through the app-wide key, so a navigator has to be attached
  // there for the test to inspect them.
  NuvraApp::navigatorKey().attach(&navigator);
  auto screen = std::make_unique<SearchScreenController>(*store);
  screen->setProperty("showGradeCards", true);
  screen->setProperty("questionIds", QVariantList{1, 2, 3, 6});
  screen->componentComplete();
  // Question 6 has no German content.
  EXPECT_EQ(screen->listedCount(), 3);
  ASSERT_EQ(screen->gradeCards()->count(), 3);
  EXPECT_EQ(screen->gradeCards()->rows()[0][3].toInt(), 3);  // all never answered

  // The search leaves one of the three questions, and learn takes just that one: it works on the
  // listed questions, not on the source.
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

// toggle shows the new mark without waiting for the answer; a failed request turns it back and is
// reported through failed. Question 3 starts unmarked, so the first toggle sends PUT and the
// second DELETE.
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
  // Exactly two requests: putting the mark back after the failure is done locally, without another
  // PUT.
  EXPECT_EQ(sent().filter(u"/save"_qs),
            (QStringList{u"PUT /v2/student/question/3/save"_qs, u"DELETE /v2/student/question/3/save"_qs}));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(button.saved());  // the store put the mark back
}

}  // namespace

// A session's result: its questions in their order with the answer given to each, the tint of
// its verdict and the choice against the solution, through search and sort.
TEST_F(SearchScreenTest, AResultShowsEachAnswerGivenThroughSearchAndSort) {
  loadAll();
  const CatalogIndex& index = store->questionCalculator().index();
  ExamQuestionResultData result;
  // The order 3, 4, 2 matches neither the ids nor the question numbers, which run 2, 4, 3, so a
  // lost session order would show.
  for (const qint64 id : {3, 4, 2}) result.questions.push_back({index.questionById(id), nullptr});
  // Each question's answers: the right one first, then the wrong one.
  result.answers = {AnswerState::correct, AnswerState::wrong, AnswerState::notAnswered};
  // Answers and selections go by position in result.questions: the second entry, with the wrong
  // box ticked, belongs to question 4.
  result.selections = {{true, false}, {false, true}, {false, false}};
  auto screen = std::make_unique<SearchScreenController>(*store);
  screen->setProperty("resultData", QVariant::fromValue(result));
  screen->componentComplete();
  QAbstractItemModelTester tester(screen->questions(), QAbstractItemModelTester::FailureReportingMode::Fatal);

  // Boils a row down to one comparable value. Each box becomes three letters, for example xrv for
  // ticked, right and revealed, or -wh for an unticked wrong box whose solution stays hidden.
  const auto shown = [&](int row) {
    const QVariantList boxes = role(*screen, row, "boxes").toList();
    QStringList marks;  // per box: ticked, right, revealed
    for (const QVariant& box : boxes) {
      const QVariantMap map = box.toMap();
      marks << QString::fromLatin1("%1%2%3")
                   .arg(map.value(u"selected"_qs).toBool() ? 'x' : '-')
                   .arg(map.value(u"correct"_qs).toBool() ? 'r' : 'w')
                   .arg(map.value(u"revealed"_qs).toBool() ? 'v' : 'h');
    }
    return std::make_tuple(role(*screen, row, "tintColor").value<QColor>().rgba(),
                           role(*screen, row, "cardOpacity").toDouble(), marks.join(u' '));
  };
  // The tints are in ARGB order with an alpha of 0x20, about 13 %: green for right, red for wrong.
  // Once a question was answered, its unticked boxes are revealed as well.
  const auto right = std::make_tuple(0x2034C759u, 1.0, u"xrv -wv"_qs);
  const auto wrong = std::make_tuple(0x20FF3B30u, 1.0, u"-rv xwv"_qs);
  // A skipped question gets no tint and half opacity, and its solution stays hidden although the
  // boxes still carry which one is right.
  const auto skipped = std::make_tuple(QColor(Qt::transparent).rgba(), 0.5, u"-rh -wh"_qs);

  EXPECT_EQ(listedIds(*screen), (std::vector<qint64>{3, 4, 2}));  // the session's order
  EXPECT_EQ(shown(0), right);
  EXPECT_EQ(shown(1), wrong);
  EXPECT_EQ(shown(2), skipped);

  screen->setSearchText(u"Vorrang"_qs);
  ASSERT_EQ(listedIds(*screen), std::vector<qint64>{4});
  // Question 4 was second in the session and is now in row 0. Taking the answer by row would show
  // question 3's right one here.
  EXPECT_EQ(shown(0), wrong);

  screen->setSearchText(QString());
  screen->setSort(int(QuestionSort::questionNrAsc));
  ASSERT_EQ(listedIds(*screen), (std::vector<qint64>{2, 4, 3}));
  // Sorting swaps the outer rows: question 2, last in the session, comes first and must bring its
  // skipped state along.
  EXPECT_EQ(shown(0), skipped);
  EXPECT_EQ(shown(2), right);
}
