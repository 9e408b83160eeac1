// The goal pages' figures: the emoji, the module word, the goal card's rows, the error order,
// the module percentage, the weekday chips and the calendar's bounds.

#include "goal_figures.h"

#include "engine_fixture.h"

#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"
#include "models/v2_question_catalog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvik {
namespace {

using namespace test;

V2GoalExamModelSetting setting(qint64 examModelId, bool studying) {
  V2GoalExamModelSetting value;
  value.examModelID = examModelId;
  value.currentlyStudying = studying;
  return value;
}

// Keeps the order and any repeated id, so a test can list an exam model twice with different
// flags.
V2Goal goalOf(std::vector<std::pair<qint64, bool>> settings) {
  V2Goal goal;
  for (const auto& [id, studying] : settings) goal.examModelSettings.push_back(setting(id, studying));
  return goal;
}

TEST(GoalEmoji, ByProgressCutToFive) {
  const struct {
    double progress;
    const char* emoji;
  } cases[] = {{0, "😴"}, {4.9, "😴"}, {5, "😣"}, {49.99, "😃"}, {50, "😄"}, {97.3, "🚀"}, {100, "🚀"}, {250, "🚀"}};
  // The cast drops the fraction before the lookup: 49.99 is looked up as 49 and stays below the
  // step at 50, and 4.9 becomes 4, which shares the emoji of 0. Progress beyond 100 has to keep
  // the last emoji, as 250 shows.
  for (const auto& c : cases) EXPECT_EQ(getEmojiForProgress(int(c.progress)), QString::fromUtf8(c.emoji)) << c.progress;
}

TEST(GoalModuleWord, OneStudiedSettingIsSingular) {
  const QString singular = QStringLiteral("Modul für dein Ziel am ");
  const QString plural = QStringLiteral("Module für dein Ziel am ");
  // The singular needs exactly one studied setting. None at all reads as plural, and a setting
  // that is not studied does not count, so one studied out of two is still singular.
  EXPECT_EQ(moduleWordSource(goalOf({})), plural);
  EXPECT_EQ(moduleWordSource(goalOf({{1, false}})), plural);
  EXPECT_EQ(moduleWordSource(goalOf({{1, true}, {2, false}})), singular);
  EXPECT_EQ(moduleWordSource(goalOf({{1, true}, {2, true}})), plural);
}

TEST(GoalTabError, InThePartsOrder) {
  // The missing student is checked first, since the compartments can only be reached through the
  // student's school.
  EXPECT_EQ(goalTabError(nullptr), QStringLiteral("student is null"));

  V2Student student;
  student.drivingSchool = std::make_unique<V2DrivingSchool>(school(algorithm({})));
  EXPECT_EQ(goalTabError(&student), QStringLiteral("compartments smaller than 0"));

  // Only regular compartments count.
  V2LearningAlgorithmCompartment never;
  never.type = QStringLiteral("never_answered");
  student.drivingSchool->learningAlgorithm->compartments.push_back(std::move(never));
  EXPECT_EQ(goalTabError(&student), QStringLiteral("compartments smaller than 0"));

  // Replacing the whole school also drops the never_answered entry; the compartments of the worked
  // example are what clears the error.
  student.drivingSchool = std::make_unique<V2DrivingSchool>(school(workedExampleAlgorithm()));
  EXPECT_EQ(goalTabError(&student), QString());
}

// Runs a real engine on a fake clock set to noon on 10 March 2026. The dates of the answers in
// these tests are chosen against that moment, so moving the clock changes the expected figures.
class GoalEngineTest : public ::testing::Test {
 protected:
  // Exam model 1 with questions 1..4, exam model 2 without questions, in that order.
  void SetUp() override {
    engine.setDrivingSchool(school(workedExampleAlgorithm()));
    V2QuestionCatalog catalog;
    catalog.examModels = listOf<V2ExamModel>(
        examModel(1, listOf<V2ExamModelPart>(part(1, listOf<V2Topic>(topic(
                                                        1, listOf<V2Question>(question(1), question(2), question(3),
                                                                              question(4))))))),
        examModel(2, {}));
    auto set = std::make_shared<QuestionCatalogSet>();
    set->push_back(std::move(catalog));
    engine.updateCatalog(set);
    // Starts each test with no answers, which is why the first progress read is 0.
    answer({});
  }
  // Hands the engine a new progress with just these answers, so answers to several questions have
  // to come in one call. Inside the fixture this name hides the free function that builds a single
  // answer, hence the test:: prefix wherever one is built.
  void answer(std::vector<V2QuestionAnswer> answers) {
    V2QuestionProgress progress;
    progress.questionAnswers = std::move(answers);
    engine.setQuestionProgress(std::move(progress));
    engine.updateQuestionAnswers();
  }
  // One correct answer a day at 9:00, oldest first and ending yesterday: 3 days give 7, 8 and 9
  // March. The day is worked out as 10 - day, so `days` must stay below 10 to remain within March.
  std::vector<V2QuestionAnswer> correctAnswers(qint64 questionId, int days) {
    std::vector<V2QuestionAnswer> answers;
    for (int day = days; day > 0; --day) answers.push_back(test::answer(questionId, local(2026, 3, 10 - day, 9)));
    return answers;
  }
  // The index is the position in the engine's list, not the id: 0 is exam model 1 and 1 is exam
  // model 2. It is not checked against the size.
  V2ExamModel& model(size_t index) { return *engine.examModels()[index]; }

  // The clock and the yields stand before the engine because its initialiser uses them, and
  // members are built in the order of their declaration.
  FakeClock clock{local(2026, 3, 10, 12, 0)};
  CountedYields yields;
  LearningEngine engine{clock.clock(), yields.yield()};
};

TEST_F(GoalEngineTest, CardRowsFollowTheEnginesOrderAndSkipUnknownModels) {
  // Studied: 2, 1 and 7 (not in the catalogue); 1 not studied in a second setting.
  const V2Goal goal = goalOf({{2, true}, {7, true}, {1, true}, {1, false}});
  // The goal lists 2, 7, 1 and 1 again, but the rows come out as 1, 2. Module 7 has no exam model
  // to show, and the second, unstudied setting of 1 neither removes its row nor adds another.
  const std::vector<GoalCardRow> rows = goalCardRows(engine, goal);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].examModel->id, 1);
  EXPECT_EQ(rows[0].total, 4);
  EXPECT_EQ(rows[1].examModel->id, 2);
  // An exam model without questions keeps its row, with 0 of 0, instead of being skipped.
  EXPECT_EQ(rows[1].amount, 0);
  EXPECT_EQ(rows[1].total, 0);
  EXPECT_TRUE(goalCardRows(engine, goalOf({{1, false}})).empty());
}

TEST_F(GoalEngineTest, CardRowsCountTheLearntQuestionsNotPercentagePoints) {
  // Question 1 answered right on the days before and an hour ago is in the top compartment;
  // question 2 only starts.
  std::vector<V2QuestionAnswer> answers = correctAnswers(1, 4);
  // With the four answers of 6 to 9 March this is the fifth correct answer to question 1, one hour
  // before the clock's noon.
  answers.push_back(test::answer(1, local(2026, 3, 10, 11)));
  answers.push_back(test::answer(2, local(2026, 3, 10, 11)));
  answer(std::move(answers));
  // These checks secure the premise: question 1 is complete and question 2 only partly learnt. An
  // amount that summed percentages or counted started questions would then differ from the
  // expected 1.
  ASSERT_EQ(engine.questionPercentage(1), 100);
  ASSERT_GT(engine.questionPercentage(2), 0);
  ASSERT_LT(engine.questionPercentage(2), 100);

  const std::vector<GoalCardRow> rows = goalCardRows(engine, goalOf({{1, true}}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].amount, 1);
  EXPECT_EQ(rows[0].total, 4);
}

TEST_F(GoalEngineTest, ProgressIsKeptUntilTheAnswersQuestionsOrStudiedModulesChange) {
  GoalProgressMemo memo;
  const V2Goal goal = goalOf({{1, true}});
  EXPECT_EQ(memo.progress(engine, goal), 0);

  // The goal stays the same and only the answers change, so a memo that compared the goal alone
  // would still return 0 here.
  answer(correctAnswers(1, 3));
  const double after = memo.progress(engine, goal);
  EXPECT_GT(after, 0);
  EXPECT_DOUBLE_EQ(after, engine.totalPercentage(goal.examModelSettings));
  // The same modules in a goal of its own: the kept figure.
  EXPECT_DOUBLE_EQ(memo.progress(engine, goalOf({{1, true}, {2, false}})), after);
  // Another module studied with the same answers: worked out again.
  const V2Goal other = goalOf({{2, true}});
  EXPECT_DOUBLE_EQ(memo.progress(engine, other), engine.totalPercentage(other.examModelSettings));
  // Module 2 has no questions, so its figure cannot match the one kept for module 1; equal values
  // would mean that a stale result was returned.
  EXPECT_NE(memo.progress(engine, other), after);
}

TEST_F(GoalEngineTest, ModulePercentageIsTheTruncatedMean) {
  answer(correctAnswers(1, 2));
  const double first = engine.questionPercentage(1);
  ASSERT_GT(first, 0);
  const ModulePercentage figures = modulePercentage(engine, model(0));
  EXPECT_EQ(figures.questions, 4);
  // The three unanswered questions count as 0, so the mean is the first percentage over 4. The
  // cast cuts rather than rounds: a first percentage of 50 would give 12.5 and so 12.
  EXPECT_EQ(figures.percentage, int(first / 4));
  // Without questions the result is 0, not a division by zero.
  EXPECT_EQ(modulePercentage(engine, model(1)).percentage, 0);
  EXPECT_EQ(modulePercentage(engine, model(1)).questions, 0);
}

TEST(GoalSettingsFigures, MinimumPercentage) {
  // 0.9 stands in when there is no student or the school sets no minimum. A school's own value
  // wins even when it is lower, as 0.6 does below.
  EXPECT_DOUBLE_EQ(minimumGoalPercentage(nullptr), 0.9);
  V2Student student;
  student.drivingSchool = std::make_unique<V2DrivingSchool>();
  EXPECT_DOUBLE_EQ(minimumGoalPercentage(&student), 0.9);
  student.drivingSchool->minGoalPercentage = 0.6;
  EXPECT_DOUBLE_EQ(minimumGoalPercentage(&student), 0.6);
}

TEST(GoalSettingsFigures, WeekdayChipSize) {
  const struct {
    double width;
    int count;
    double size;
  } cases[] = {{280, 7, 36.571428}, {200, 7, 30}, {100, 7, 30}, {400, 7, 40}};
  // 36.571428 is 256 / 7, so 24 of the 280 are taken off before the seven chips share the rest.
  // Narrow widths stop at 30, whether 200 or 100, and 400 stops at 40.
  for (const auto& c : cases) EXPECT_NEAR(weekdayChipSize(c.width, c.count), c.size, 1e-5) << c.width;
}

TEST(GoalSettingsFigures, CalendarOpensOnTheTargetOrToday) {
  const DateTime now = local(2026, 12, 16, 10);
  // The first day offered is today without its time of day, and a target still ahead is the day
  // the calendar opens on.
  const TargetDayBounds future = targetDayBounds(now, local(2027, 2, 26, 0));
  EXPECT_EQ(future.first, QDate(2026, 12, 16));
  EXPECT_EQ(future.last, QDate(2036, 1, 1));
  EXPECT_EQ(future.shown, QDate(2027, 2, 26));
  // Earlier today counts as past.
  EXPECT_EQ(targetDayBounds(now, local(2026, 12, 16, 0)).shown, QDate(2026, 12, 16));
  // A target before the first selectable day gives way to today, so the calendar does not open
  // outside its own bounds.
  EXPECT_EQ(targetDayBounds(now, local(2025, 1, 1)).shown, QDate(2026, 12, 16));
}

}  // namespace
}  // namespace morvik
