/*
 * Checks how the learning engine turns dated answers into question percentages, grades and topic
 * means. A fixture loads an algorithm, a small catalogue and a list of answers; a recomputation is
 * started and its figures are read back. A changed catalogue gets figures only from the next
 * recomputation, while a posted answer changes them at once. The second fixture holds a run at its
 * yield point, so that posts, a new catalogue or a newer run can overtake it.
 */
#include "engine_fixture.h"

#include "models/v2_question_answer_post.h"
#include "models/v2_question_answers_post.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// One exam model 1 with topic 1 holding questions 1..count; question 1 has the additional
// question `count + 1` (in topic 2) when `withAdditional`.
std::shared_ptr<QuestionCatalogSet> oneTopicCatalogue(int count, bool withAdditional = false) {
  std::vector<V2Question> questions;
  for (int id = 1; id <= count; ++id)
    questions.push_back(question(id, 1, withAdditional && id == 1 ? std::optional<qint64>(count + 1) : std::nullopt));
  std::vector<V2Topic> topics;
  topics.push_back(topic(1, std::move(questions)));
  // The additional question lies outside topic 1, which so keeps exactly `count` questions. With
  // count 2, question 1 points to question 3.
  if (withAdditional) topics.push_back(topic(2, listOf<V2Question>(question(count + 1))));
  V2QuestionCatalog catalog;
  catalog.examModels = listOf<V2ExamModel>(examModel(1, listOf<V2ExamModelPart>(part(1, std::move(topics)))));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return set;
}

V2QuestionAnswersPost postOf(qint64 questionId, const DateTime& date, bool correct = true) {
  V2QuestionAnswerPost post;
  post.questionID = questionId;
  post.date = date;
  post.correct = correct;
  V2QuestionAnswersPost body;
  body.answers.push_back(std::move(post));
  return body;
}

class RecomputeTest : public ::testing::Test {
 protected:
  void start(std::shared_ptr<QuestionCatalogSet> set, std::vector<V2QuestionAnswer> answers) {
    engine.setDrivingSchool(school(workedExampleAlgorithm()));
    engine.updateCatalog(std::move(set));
    V2QuestionProgress progress;
    progress.questionAnswers = std::move(answers);
    engine.setQuestionProgress(std::move(progress));
  }
  // Clock and yields are declared before the engine that uses them, because members are destroyed
  // in reverse order. Assigning clock.now moves the engine's time.
  FakeClock clock{local(2026, 3, 10, 12, 0)};
  CountedYields yields;
  LearningEngine engine{clock.clock(), yields.yield()};
};

TEST_F(RecomputeTest, YesterdayLateCountsAtStartOfDayTodayAtMidnightOnlyNow) {
  // Seen from noon on 10 March, question 1 has one answer from the last minute of yesterday and
  // one a minute ahead, question 2 one exactly at midnight, and question 99 is not in the
  // catalogue.
  start(oneTopicCatalogue(2), listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 9, 23, 59)), answer(2, local(2026, 3, 10, 0, 0)),
                                                answer(1, local(2026, 3, 10, 12, 1)), answer(99, local(2026, 3, 9))));
  // The task is not awaited: the checks read the figures right away, so the run has to finish
  // within this call.
  engine.updateQuestionAnswers();
  EXPECT_EQ(engine.questionPercentages().at(1), 25);
  EXPECT_EQ(engine.questionPercentagesStartOfDay().at(1), 25);
  EXPECT_EQ(engine.questionPercentages().at(2), 25);
  EXPECT_EQ(engine.questionPercentagesStartOfDay().at(2), 0);
  EXPECT_EQ(engine.answersByQuestion().at(1).size(), 1u);  // the future answer waits
  EXPECT_EQ(engine.answersByQuestionBeforeToday().at(2).size(), 0u);
  EXPECT_EQ(engine.answeredQuestionIds(), (std::unordered_set<qint64>{1, 2}));
  EXPECT_FALSE(engine.answersByQuestion().contains(99));
  // The future answer counts in a recomputation once its minute has passed.
  clock.now = local(2026, 3, 10, 12, 2);
  engine.updateQuestionAnswers();
  EXPECT_EQ(engine.answersByQuestion().at(1).size(), 2u);
}

TEST_F(RecomputeTest, TheCapHoldsAfterARecomputationButNotAfterAPost) {
  // Main question 1 at 25 %, its additional question 3 at 50 %.
  start(oneTopicCatalogue(2, true), listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 10, 8)), answer(3, local(2026, 3, 9, 8)),
                                                      answer(3, local(2026, 3, 10, 8))));
  engine.updateQuestionAnswers();
  // Two answer days would give 50, but a recomputation holds the additional question down to its
  // main question's 25.
  EXPECT_EQ(engine.questionPercentages().at(3), 25);
  clock.now = local(2026, 3, 11, 12);
  engine.updateQuestionAnswersPost(postOf(3, local(2026, 3, 11, 9)));
  // The post adds a third answer day, 3 * 25 = 75, with no cap applied until the next
  // recomputation.
  EXPECT_EQ(engine.questionPercentages().at(3), 75);
  EXPECT_EQ(engine.questionAnswersAmount(), 4);
  engine.updateQuestionAnswers();
  EXPECT_EQ(engine.questionPercentages().at(3), engine.questionPercentages().at(1));
}

TEST_F(RecomputeTest, GradesTopicMeansAndUnansweredFollowTheAnswers) {
  start(oneTopicCatalogue(4), listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 7)), answer(1, local(2026, 3, 8)),
                                                answer(1, local(2026, 3, 9)), answer(1, local(2026, 3, 10)),
                                                answer(2, local(2026, 3, 10)), answer(3, local(2026, 3, 10, 20))));
  engine.updateQuestionAnswers();
  const V2ExamModel& model = *engine.index().examModels[0];
  const std::vector<Grade>& grades = engine.getExamModelGrades(model);
  ASSERT_EQ(grades.size(), 5u);
  // Grades run from the highest level down. Question 1, answered on four days, is alone in grade 0
  // (1 of 4 = 25 %), question 2 in grade 3, and questions 3 and 4 share grade 4 (2 of 4 = 50 %).
  EXPECT_EQ(ListGrade::percentages(grades), (QList<double>{25, 0, 0, 25, 50}));
  EXPECT_EQ(grades[0].questions[0]->id, 1);
  EXPECT_EQ(grades[3].questions[0]->id, 2);
  // Question 3's only answer lies ahead: it is not answered yet, but not unanswered either.
  ASSERT_EQ(engine.getExamModelUnansweredQuestions(model).size(), 1u);
  EXPECT_EQ(engine.getExamModelUnansweredQuestions(model)[0]->id, 4);
  // The four questions stand at 100, 25, 0 and 0.
  EXPECT_DOUBLE_EQ(engine.getTopicPercentageCount(1).percentage, 125.0 / 4);
  EXPECT_EQ(engine.getTopicPercentageCount(1).count, 4);

  // A new catalogue set: nothing of the old one's questions is kept until the next recomputation.
  engine.updateCatalog(oneTopicCatalogue(4));
  EXPECT_TRUE(engine.examModelGrades().empty());
  EXPECT_TRUE(engine.examModelUnansweredQuestions().empty());
  engine.updateQuestionAnswers();
  const V2ExamModel& again = *engine.index().examModels[0];
  // Compares pointers, not ids: the grade must refer to the question object of the new index, not
  // to an equal one of the old set.
  EXPECT_EQ(engine.getExamModelGrades(again)[0].questions[0], engine.index().questionById(1));
}

TEST_F(RecomputeTest, YieldsAfterEveryFiveHundredAnsweredQuestions) {
  // The catalogue stays at 1000 questions, so the yields follow the answered ones: 499 gives 0,
  // 500 gives 1, and 1000 gives 2, the last with no question left to do.
  for (int answered : {499, 500, 1000}) {
    std::vector<V2QuestionAnswer> answers;
    for (int id = 1; id <= answered; ++id) answers.push_back(answer(id, local(2026, 3, 9)));
    start(oneTopicCatalogue(1000), std::move(answers));
    yields.count = 0;
    engine.updateQuestionAnswers();
    EXPECT_EQ(yields.count, answered / 500) << answered;
  }
}

TEST_F(RecomputeTest, ReachedLimitWithinThePeriod) {
  start(oneTopicCatalogue(3), listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 10, 8)), answer(2, local(2026, 3, 7)),
                                                answer(2, local(2026, 3, 8)), answer(2, local(2026, 3, 9)),
                                                answer(2, local(2026, 3, 10)), answer(3, local(2026, 3, 10, 8), false)));
  engine.updateQuestionAnswers();
  // One answer today reaches the limit, whether right (question 1) or wrong (question 3). Question
  // 2 was answered today too, but after three earlier days, and is not limited.
  EXPECT_TRUE(engine.reachedLimitForQuestionInPeriod(1));
  EXPECT_FALSE(engine.reachedLimitForQuestionInPeriod(2));
  EXPECT_TRUE(engine.reachedLimitForQuestionInPeriod(3));
}

class SuspendedRecomputeTest : public ::testing::Test {
 protected:
  // With 600 answered questions a recomputation yields once, after 500, and stays suspended there
  // until releaseAll.
  SuspendedRecomputeTest() {
    engine.setDrivingSchool(school(workedExampleAlgorithm()));
    engine.updateCatalog(oneTopicCatalogue(600));
    V2QuestionProgress progress;
    for (int id = 1; id <= 600; ++id) progress.questionAnswers.push_back(answer(id, local(2026, 3, 9)));
    engine.setQuestionProgress(std::move(progress));
  }
  FakeClock clock{local(2026, 3, 10, 12, 0)};
  HeldYields yields;
  LearningEngine engine{clock.clock(), yields.yield()};
};

TEST_F(SuspendedRecomputeTest, AnAnswerPostedMeanwhileIsKept) {
  QCoro::Task<> running = engine.updateQuestionAnswers();
  ASSERT_EQ(yields.held(), 1);
  // Both posts arrive after the run has begun, and its result must not overwrite them: question
  // 600 ends with one loaded and one posted answer, hence 50.
  engine.updateQuestionAnswersPost(postOf(600, local(2026, 3, 10, 11)));
  engine.updateQuestionAnswersPost(postOf(601, local(2026, 3, 10, 11)));  // not in the catalogue
  yields.releaseAll();
  ASSERT_TRUE(running.isReady());
  EXPECT_EQ(engine.answersByQuestion().at(600).size(), 2u);
  EXPECT_EQ(engine.questionPercentages().at(600), 50);
  EXPECT_EQ(engine.questionPercentages().at(1), 25);
  // A posted answer marks its question as answered even outside the catalogue, unlike the loaded
  // answer to question 99 in the first test.
  EXPECT_TRUE(engine.answeredQuestionIds().contains(601));
  EXPECT_EQ(engine.questionAnswersAmount(), 602);
}

TEST_F(SuspendedRecomputeTest, AResultOverTakenByACatalogueChangeIsDropped) {
  QCoro::Task<> running = engine.updateQuestionAnswers();
  ASSERT_EQ(yields.held(), 1);
  engine.updateCatalog(oneTopicCatalogue(3));  // the old set is freed by everyone but the recomputation
  yields.releaseAll();
  ASSERT_TRUE(running.isReady());
  EXPECT_TRUE(engine.questionPercentages().empty());
}

TEST_F(SuspendedRecomputeTest, AStaleResultFinishingLastIsDropped) {
  QCoro::Task<> first = engine.updateQuestionAnswers();
  V2QuestionProgress progress;
  progress.questionAnswers = listOf<V2QuestionAnswer>(answer(1, local(2026, 3, 8)), answer(1, local(2026, 3, 9)));
  engine.setQuestionProgress(std::move(progress));
  QCoro::Task<> second = engine.updateQuestionAnswers();
  ASSERT_EQ(yields.held(), 1);  // the second has only one answered question: no yield
  EXPECT_EQ(engine.questionPercentages().at(1), 50);
  yields.releaseAll();
  ASSERT_TRUE(first.isReady());
  // The first run, finishing late, would bring 25 for both questions; the second run's 50 and 0
  // must stay.
  EXPECT_EQ(engine.questionPercentages().at(1), 50);
  EXPECT_EQ(engine.questionPercentages().at(2), 0);
}

}  // namespace
}  // namespace morvik
