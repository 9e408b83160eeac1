/*
 * Checks the daily workload: how many answers a goal requires today and how many correct ones were
 * already given. The fixture loads two exam models and the answers, runs a recomputation and then
 * queries the engine with goal settings. The requirement spreads the levels still to climb over
 * the days up to the target, today included, scales the result and keeps it between 50 and 10,000,
 * except that a zero divisor gives 0.
 */
#include "engine_fixture.h"

#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_question_answer_post.h"
#include "models/v2_question_answers_post.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

V2GoalExamModelSetting setting(qint64 examModelId, bool studying = true) {
  V2GoalExamModelSetting value;
  value.examModelID = examModelId;
  value.currentlyStudying = studying;
  return value;
}

// Exam model 1 with questions 1..count in topic 1; exam model 2 with question 100000.
std::shared_ptr<QuestionCatalogSet> twoModelCatalogue(int count) {
  std::vector<V2Question> questions;
  for (int id = 1; id <= count; ++id) questions.push_back(question(id));
  V2QuestionCatalog catalog;
  catalog.examModels = listOf<V2ExamModel>(
      examModel(1, listOf<V2ExamModelPart>(part(1, listOf<V2Topic>(topic(1, std::move(questions)))))),
      examModel(2, listOf<V2ExamModelPart>(part(2, listOf<V2Topic>(topic(2, listOf<V2Question>(question(100000))))))));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return set;
}

class WorkloadTest : public ::testing::Test {
 protected:
  void start(int questions, std::vector<V2QuestionAnswer> answers) {
    engine.setDrivingSchool(school(workedExampleAlgorithm()));
    engine.updateCatalog(twoModelCatalogue(questions));
    V2QuestionProgress progress;
    progress.questionAnswers = std::move(answers);
    engine.setQuestionProgress(std::move(progress));
    engine.updateQuestionAnswers();
  }
  // The day number is today's plus `days`, and the result is dereferenced unchecked. From 10 March
  // the offsets used, -3 to 10, give the 7th to the 20th, within the month.
  DateTime daysFromToday(int days) const {
    const DateTime today = clock.now;
    return *DateTime::fromParts(today.year(), today.month(), today.day() + days, 0, 0, 0, 0, false);
  }
  int required(const std::vector<V2GoalExamModelSetting>& settings, const DateTime& target, double percentage = 0.9) {
    return engine.todayRequiredAnswers(rules, settings, target, percentage);
  }
  FakeClock clock{local(2026, 3, 10, 12, 0)};
  CountedYields yields;
  LearningEngine engine{clock.clock(), yields.yield()};
  V2LearningAlgorithm rules = workedExampleAlgorithm();
};

TEST_F(WorkloadTest, RequiredAnswers) {
  start(1, {});
  const std::vector<V2GoalExamModelSetting> studying = listOf<V2GoalExamModelSetting>(setting(1));
  // One never-answered question, target 10 days ahead: 4 / 11 * 0.9 * 2.2 raised to 50.
  EXPECT_EQ(required(studying, daysFromToday(10)), 50);
  EXPECT_EQ(required(listOf<V2GoalExamModelSetting>(setting(1, false)), daysFromToday(10)), 50);
  // One day of 24 hours before start of today divides by zero.
  EXPECT_EQ(required(studying, daysFromToday(-1)), 0);
}

TEST_F(WorkloadTest, RequiredAnswersCountTheLevelsStillToClimb) {
  // 2000 questions: 1000 never answered (4 each), 1000 at level 2 since yesterday (3 each).
  std::vector<V2QuestionAnswer> answers;
  for (int id = 1001; id <= 2000; ++id) {
    answers.push_back(answer(id, local(2026, 3, 8, 9)));
    answers.push_back(answer(id, local(2026, 3, 9, 9)));
  }
  start(2000, std::move(answers));
  const std::vector<V2GoalExamModelSetting> studying = listOf<V2GoalExamModelSetting>(setting(1));
  // On paper this is exactly 1260. As int() cuts off the fraction, the factors should stay in this
  // order: another one could round differently and end at 1259.
  EXPECT_EQ(required(studying, daysFromToday(10)), int(7000.0 / 11 * 0.9 * 2.2));
  // Far past: the absolute value of a negative quotient.
  EXPECT_EQ(required(studying, daysFromToday(-3)), int(std::abs(6000.0 / -2 * 0.9 * 2.2)));
  // A huge workload tomorrow is bounded.
  EXPECT_EQ(required(studying, daysFromToday(1), 100), 10'000);
}

TEST_F(WorkloadTest, MadeAnswersCountTodaysCorrectAnswersOfTheGoalsExamModels) {
  start(3, listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 9, 23, 50)), answer(1, local(2026, 3, 10, 0, 10)),
                                     answer(2, local(2026, 3, 10, 8), false), answer(100000, local(2026, 3, 10, 9)),
                                     answer(3, local(2026, 3, 10, 10))));
  // Counted are question 1's answer at 00:10 and question 3's; 23:50 was yesterday and question
  // 2's answer is wrong. The model counts although it is not currently studied.
  EXPECT_EQ(engine.todayMadeAnswers(listOf<V2GoalExamModelSetting>(setting(1, false))), 2);
  EXPECT_EQ(engine.todayMadeAnswers(listOf<V2GoalExamModelSetting>(setting(1), setting(2))), 3);
}

TEST_F(WorkloadTest, FiguresAreKeptUntilTheAnswersOrTheDayChange) {
  start(3, listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 10, 8))));
  const std::vector<V2GoalExamModelSetting> goal = listOf<V2GoalExamModelSetting>(setting(1));
  EXPECT_EQ(engine.todayMadeAnswers(goal), 1);
  V2QuestionAnswersPost body;
  body.answers.emplace_back();
  body.answers.back().questionID = 2;
  body.answers.back().correct = true;
  body.answers.back().date = local(2026, 3, 10, 11);
  // No recomputation follows the post or the change of day; the figure has to move by itself, to 2
  // and then to 0.
  engine.updateQuestionAnswersPost(body);
  EXPECT_EQ(engine.todayMadeAnswers(goal), 2);
  clock.now = local(2026, 3, 11, 8);
  EXPECT_EQ(engine.todayMadeAnswers(goal), 0);
}

TEST(IsPastOrToday, ComparesCalendarDays) {
  const DateTime now = local(2026, 3, 10, 12);
  // The time of day is ignored: 23:59 today is still ahead of `now` and yet counts as today.
  EXPECT_TRUE(isPastOrToday(local(2026, 3, 10, 23, 59), now));
  EXPECT_TRUE(isPastOrToday(local(2026, 3, 9), now));
  EXPECT_FALSE(isPastOrToday(local(2026, 3, 11, 0, 0), now));
}

}  // namespace
}  // namespace morvik
