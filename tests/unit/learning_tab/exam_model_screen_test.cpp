// The module page's controller over a store on the fake back-end.

#include "exam_model_screen_controller.h"

#include "store_fixture.h"
#include "store_records.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// Compartments differ in type only, so the regular ones can be told apart just by their position,
// as in "1. Fach" and "2. Fach".
ordered_json compartment(const char* type) {
  return {{"type", type}, {"color_light", "#FF0000"}, {"color_dark", "#FF0000"}, {"forgetting_days", 3}};
}

// `compartments` has to be a JSON array. Braces around several objects make one; a single object
// needs ordered_json::array, since bare braces may merely copy it.
ordered_json learner(ordered_json compartments) {
  return studentJson({{"driving_school",
                       {{"id", "school-1"}, {"name", "Fahrschule"}, {"features", ordered_json::array()},
                        {"learning_algorithm", {{"compartments", std::move(compartments)}}}}}});
}

ordered_json topic(qint64 id, const char* designation, std::vector<qint64> questionIds) {
  ordered_json questions = ordered_json::array();
  for (qint64 question : questionIds) questions.push_back({{"id", question}, {"number", question}});
  return {{"id", id}, {"designations", {{"de", designation}}}, {"questions", questions}};
}

// Exam model 7 has four questions, one in topic 1 and three in topic 2. The additional braces
// around versions, exam_models and exam_model_parts make each a one-element array.
ordered_json catalog() {
  return {{"id", 1},
          {"versions", {{{"id", 10}, {"selected", true}}}},
          {"exam_models",
           {{{"id", 7},
             {"abbreviations", {{"de", "B"}}},
             {"exam_model_parts",
              {{{"id", 1},
                {"topics", {topic(1, "1 - Licht B", {100}), topic(2, "2 - Vorrang B", {200, 201, 202})}}}}}}}}};
}

// Fields are read by position, so the numbers passed below depend on the order of the model's
// roles: for grade cards 0 is the title, 2 the percentage and 3 the number of questions.
std::vector<QString> column(GoalRowsModel& model, size_t role) {
  std::vector<QString> values;
  for (const auto& row : model.rows()) values.push_back(row[role].toString());
  return values;
}

class ExamModelScreenTest : public StoreTest {};

TEST_F(ExamModelScreenTest, ErrorPagesWithoutLearnerOrRegularCompartments) {
  // One controller sees all three states: its error follows the store from no learner, to one
  // without a regular compartment, to a usable one.
  ExamModelScreenController screen(*store);
  EXPECT_EQ(screen.error(), u"student is null"_qs);
  loadStudent(text(learner(ordered_json::array({compartment("never_answered")}))));
  EXPECT_EQ(screen.error(), u"grades smaller than 0"_qs);
  loadStudent(text(learner(ordered_json::array({compartment("compartment")}))));
  EXPECT_EQ(screen.error(), QString());
  // An exam model the engine does not know: the empty state.
  EXPECT_EQ(screen.totalPercentage(), 0);
  EXPECT_TRUE(screen.ringValues().isEmpty());
  EXPECT_EQ(screen.topics()->count(), 0);
}

TEST_F(ExamModelScreenTest, GradeCardsInCompartmentOrderAndTopicsSorted) {
  loadLanguages({"de"});
  loadStudent(text(learner({compartment("never_answered"), compartment("compartment"), compartment("compartment"),
                            compartment("compartment")})));
  // The reply must be in place before the store asks for the catalogue. The recomputation comes
  // last, as it needs both algorithm and catalogue.
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalog()}));
  run(store->getV2StudentQuestionCatalogs());
  // The qualified name calls LearningEngine's own function, whatever the calculator's class
  // declares under the same name.
  run(calculator->LearningEngine::updateQuestionAnswers());
  ExamModelScreenController screen(*store);
  screen.setExamModelId(7);

  EXPECT_EQ(column(*screen.gradeCards(), 0),
            (std::vector<QString>{u"Nie beantwortet"_qs, u"1. Fach"_qs, u"2. Fach"_qs, u"3. Fach"_qs}));
  // Nothing answered: every question never answered and in the lowest compartment.
  EXPECT_EQ(column(*screen.gradeCards(), 3), (std::vector<QString>{u"4"_qs, u"4"_qs, u"0"_qs, u"0"_qs}));
  EXPECT_EQ(column(*screen.gradeCards(), 2), (std::vector<QString>{u"100"_qs, u"100"_qs, u"0"_qs, u"0"_qs}));
  ASSERT_EQ(screen.ringColors().size(), 2);

  // Most questions first, 3 before 1. The titles drop the number and the "B" of the designation,
  // so "2 - Vorrang B" is listed as "Vorrang".
  screen.setTopicSort(ExamModelScreenController::questionDesc);
  EXPECT_EQ(column(*screen.topics(), 0), (std::vector<QString>{u"Vorrang"_qs, u"Licht"_qs}));
  EXPECT_EQ(column(*screen.topics(), 1), (std::vector<QString>{u"3 Fragen - B"_qs, u"1 Frage - B"_qs}));
  const QString key = screen.topicsKey();
  screen.setTopicSort(ExamModelScreenController::questionAsc);
  EXPECT_EQ(column(*screen.topics(), 0), (std::vector<QString>{u"Licht"_qs, u"Vorrang"_qs}));
  EXPECT_NE(screen.topicsKey(), key);
}

// The learner loaded again (a write given up has the server's record reloaded) brings a new
// learning algorithm: the page's grade cards are made anew, not read from the one freed.
TEST_F(ExamModelScreenTest, ALearnerLoadedAgainRedrawsTheGradeCards) {
  loadLanguages({"de"});
  const QByteArray record =
      text(learner({compartment("never_answered"), compartment("compartment"), compartment("compartment")}));
  loadStudent(record);
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalog()}));
  run(store->getV2StudentQuestionCatalogs());
  run(calculator->LearningEngine::updateQuestionAnswers());
  ExamModelScreenController screen(*store);
  screen.setExamModelId(7);
  const std::vector<QString> before = column(*screen.gradeCards(), 0);
  // The same record again, so the titles must come out equal. The controller gets no call of its
  // own and has to follow the store.
  loadStudent(record);
  EXPECT_EQ(column(*screen.gradeCards(), 0), before);
}

TEST_F(ExamModelScreenTest, TopicSearchOverTitleAndDesignationCaseIgnored) {
  loadLanguages({"de"});
  loadStudent(text(learner({compartment("compartment"), compartment("compartment")})));
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalog()}));
  run(store->getV2StudentQuestionCatalogs());
  run(calculator->LearningEngine::updateQuestionAnswers());
  ExamModelScreenController page(*store);
  page.setExamModelId(7);
  page.setTopicSort(ExamModelScreenController::questionDesc);

  // The search covers the texts shown, not the raw designation: "1 - Licht B" does contain "
  // licht", yet nothing is found. "1 frage" lists Licht alone, because the other line reads "3
  // Fragen - B".
  const struct {
    const char* search;
    std::vector<QString> listed;
  } rows[] = {
      {"VORRANG", {u"Vorrang"_qs}},
      {"1 frage", {u"Licht"_qs}},
      {"fragen - b", {u"Vorrang"_qs}},
      {"frage", {u"Vorrang"_qs, u"Licht"_qs}},
      {" licht", {}},  // no trimming: the title starts with "L"
      {"xyz", {}},
      {"", {u"Vorrang"_qs, u"Licht"_qs}},
  };
  for (const auto& row : rows) {
    // One page takes all searches in turn, so each must replace the last: after "xyz" has emptied
    // the list, "" brings both topics back.
    page.setTopicSearch(QString::fromUtf8(row.search));
    EXPECT_EQ(column(*page.topics(), 0), row.listed) << row.search;
    // The practice button still draws from every topic.
    EXPECT_EQ(page.sortedTopics().size(), 2u);
  }
  page.setTopicSearch(u"licht"_qs);
  ASSERT_EQ(page.listedTopics().size(), 1u);
  EXPECT_EQ(page.listedTopics()[0]->id, 1);
}

}  // namespace
