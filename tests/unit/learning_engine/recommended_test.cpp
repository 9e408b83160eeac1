/*
 * Checks the weighted random draw of recommended questions and the pairing of main and additional
 * questions. start loads school, catalogue and answers into the engine; a RecommendedDraw then
 * takes its candidates from there, narrowed by exam model and difficulty. As the draw is random,
 * the tests check bounds, membership and neighbours, over many rounds where chance matters, and
 * not a fixed order.
 */
#include "engine_fixture.h"

#include "provider/learning/question_pairing.h"
#include "provider/learning/recommended_questions.h"

#include "models/v2_goal_exam_model_setting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvik {
namespace {

using namespace test;

V2GoalExamModelSetting studying(qint64 examModelId) {
  V2GoalExamModelSetting value;
  value.examModelID = examModelId;
  value.currentlyStudying = true;
  return value;
}

// Exam model 1: questions 1..count of difficulty (id % 3) + 1; question 1's additional
// question is 50 (difficulty 1) when `paired`.
std::shared_ptr<QuestionCatalogSet> catalogueOfDifficulties(int count, bool paired = false) {
  std::vector<V2Question> questions;
  // Questions 1 to 5 get the difficulties 2, 3, 1, 2, 3.
  for (int id = 1; id <= count; ++id)
    questions.push_back(question(id, id % 3 + 1, paired && id == 1 ? std::optional<qint64>(50) : std::nullopt));
  if (paired) questions.push_back(question(50, 1));
  V2QuestionCatalog catalog;
  catalog.examModels =
      listOf<V2ExamModel>(examModel(1, listOf<V2ExamModelPart>(part(1, listOf<V2Topic>(topic(1, std::move(questions)))))));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return set;
}

class RecommendedTest : public ::testing::Test {
 protected:
  void start(std::shared_ptr<QuestionCatalogSet> set, std::vector<V2QuestionAnswer> answers) {
    engine.setDrivingSchool(school(workedExampleAlgorithm()));
    engine.updateCatalog(std::move(set));
    V2QuestionProgress progress;
    progress.questionAnswers = std::move(answers);
    engine.setQuestionProgress(std::move(progress));
    // Comes last because the levels are worked out from the school's rules, the catalogue and the
    // answers set above.
    engine.updateQuestionAnswers();
  }
  DateTime minutesAgo(int minutes) const {
    return DateTime::fromMicrosecondsSinceEpoch(clock.now.microsecondsSinceEpoch() - qint64(minutes) * 60'000'000, false);
  }
  // The clock and the yields must be declared before the engine: members are initialised in this
  // order, and the engine receives functions that point back to both.
  FakeClock clock{local(2026, 3, 10, 12, 0)};
  CountedYields yields;
  LearningEngine engine{clock.clock(), yields.yield()};
  std::vector<V2GoalExamModelSetting> goal = listOf<V2GoalExamModelSetting>(studying(1));
};

TEST_F(RecommendedTest, NothingToDrawGivesAnEmptyList) {
  start(catalogueOfDifficulties(5), {});
  // Three ways to get nothing: no questions asked for, no exam model in the goal, and a difficulty
  // that no question has.
  EXPECT_TRUE(RecommendedDraw(engine, goal, {}, 0).draw().empty());
  EXPECT_TRUE(RecommendedDraw(engine, {}, {}, 3).draw().empty());
  EXPECT_TRUE(RecommendedDraw(engine, goal, {7}, 3).draw().empty());
  EXPECT_EQ(RecommendedDraw(engine, goal, {}, 3).candidates().size(), 5u);
  EXPECT_EQ(RecommendedDraw(engine, goal, {1}, 3).candidates().size(), 1u);  // only question 3 has difficulty 1
}

TEST_F(RecommendedTest, WeightsFavourTheNeverAnsweredAndTheDue) {
  // Question 1 at 100 %, answered a minute ago; question 2 never answered; question 3 at 0 %
  // (a wrong answer) of difficulty 1, 30 minutes ago; question 5 the same at difficulty 5, 15 minutes ago.
  std::vector<V2QuestionAnswer> answers;
  // Each answer lies a minute less than whole days back, at 12:01 on four successive days. These
  // four lift question 1 to 100 %, and the one a minute ago keeps it there and makes it the last
  // answered.
  for (int day = 4; day >= 1; --day) answers.push_back(answer(1, minutesAgo(day * 24 * 60 - 1)));
  answers.push_back(answer(3, minutesAgo(30), false));
  answers.push_back(answer(5, minutesAgo(15), false));
  answers.push_back(answer(1, minutesAgo(1)));
  start(catalogueOfDifficulties(5), std::move(answers));
  ASSERT_EQ(engine.questionPercentage(1), 100);
  // Set directly on the question, since the catalogue helper gives difficulties 1 to 3 only.
  engine.questionById(5)->difficultyID = 5;
  RecommendedDraw draw(engine, goal, {}, 2);
  // The weights carry a random jitter of up to a tenth, so each bound is tried several times.
  for (int i = 0; i < 20; ++i) {
    EXPECT_GE(draw.weightFor(*engine.questionById(2), 0), 4.275 - 1e-9);
    // Question 1 is the last one answered as well; even with its factor at pass 3 (0.95).
    EXPECT_LT(draw.weightFor(*engine.questionById(1), 3), 0.17);
    // Due exactly once: 1.2 + 0.15 + 0.8, jittered.
    const double dueOnce = 1.2 + 0.15 + 0.8;
    EXPECT_NEAR(draw.weightFor(*engine.questionById(3), 0), dueOnce, dueOnce * 0.1 + 1e-9);
    // Question 5 waited half as long as question 3 but weighs the same: at the higher difficulty
    // 15 minutes already make it due once.
    const double shorterInterval = draw.weightFor(*engine.questionById(5), 0);
    EXPECT_NEAR(shorterInterval, dueOnce, dueOnce * 0.1 + 1e-9);
  }
}

TEST_F(RecommendedTest, TheLastQuestionIsBlockedAndPartnersStayApart) {
  // Question 2 has the only answer and is thus the last answered. Six other questions remain for
  // five places, so the draw can do without it.
  start(catalogueOfDifficulties(6, true), listOf<V2QuestionAnswer>(answer(2, minutesAgo(60))));
  for (int round = 0; round < 20; ++round) {
    clock.now = DateTime::fromMicrosecondsSinceEpoch(clock.now.microsecondsSinceEpoch() + 1, false);
    const std::vector<V2Question*> drawn = RecommendedDraw(engine, goal, {}, 5).draw();
    const std::vector<qint64> ids = idsOf(drawn);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 0) << "the last answered question is blocked in pass 0";
    // A main question drawn brings its additional question directly behind it.
    const auto main = std::find(ids.begin(), ids.end(), 1);
    if (main != ids.end()) {
      ASSERT_TRUE(main + 1 != ids.end() && *(main + 1) == 50);
    }
    // std::unique finds only equal neighbours, so a sorted copy is checked and ids keeps the drawn
    // order.
    std::vector<qint64> distinct = ids;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
  }
}

TEST_F(RecommendedTest, FewCandidatesAreFilledWithRepeatsThatThePairingRemoves) {
  start(catalogueOfDifficulties(3), {});
  const std::vector<qint64> ids = idsOf(RecommendedDraw(engine, goal, {}, 5).draw());
  // The order is random, so only the set of ids is compared: five places, but each of the three
  // candidates once.
  std::vector<qint64> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<qint64>{1, 2, 3}));
}

TEST_F(RecommendedTest, ReorderKeepsPartnersTogether) {
  start(catalogueOfDifficulties(3, true), {});
  V2Question* main = engine.questionById(1);
  V2Question* additional = engine.questionById(50);
  V2Question* other = engine.questionById(2);
  const CatalogIndex& index = engine.index();
  // With false an additional question may stand alone; by default its main question is put in
  // front of it. A main question given twice still yields one pair.
  EXPECT_EQ(idsOf(reorderQuestions(index, std::vector<V2Question*>{additional, other}, false)), (std::vector<qint64>{50, 2}));
  EXPECT_EQ(idsOf(reorderQuestions(index, std::vector<V2Question*>{additional, other})), (std::vector<qint64>{1, 50, 2}));
  EXPECT_EQ(idsOf(reorderQuestions(index, std::vector<V2Question*>{main, other, main})), (std::vector<qint64>{1, 50, 2}));
  V2ExamModel* model = index.examModels[0];
  V2ExamModel otherModel;
  otherModel.id = 9;
  // Pairs are kept apart by exam model: the same main question under two models gives four
  // entries, and each partner takes over the model of its main question.
  const std::vector<V2ExamQuestion> exam =
      reorderQuestions(index, std::vector<V2ExamQuestion>{{main, model}, {main, &otherModel}});
  ASSERT_EQ(exam.size(), 4u);
  EXPECT_EQ(exam[1], (V2ExamQuestion{additional, model}));
  EXPECT_EQ(exam[3], (V2ExamQuestion{additional, &otherModel}));
}

}  // namespace
}  // namespace morvik
