// The demo answers: seeded, counted, capped where the special topics are.

#include "engine_fixture.h"
#include "screens/auth/decider/demo_learning_data.h"

#include <gtest/gtest.h>

#include <unordered_map>

using namespace morvik;
using namespace morvik::test;

namespace {

// A fixed clock, so that the age of each answer can be worked out exactly.
const DateTime kNow = local(2026, 12, 15, 18, 0);

// Question ids run on from firstQuestion without gaps. The ranges of two topics must not overlap,
// because a test below tells topics apart by id.
V2Topic namedTopic(qint64 id, const QString& german, qint64 firstQuestion, int count) {
  std::vector<V2Question> questions;
  for (int i = 0; i < count; ++i) questions.push_back(question(firstQuestion + i));
  V2Topic value = topic(id, std::move(questions));
  value.designations.insert(u"de"_qs, german);
  return value;
}

// Topic 1 "Halten und Parken" (special) with 2 questions, topic 2 "Vorrang" with `others`.
void loadCatalogue(LearningEngine& engine, int others, bool withSpecial = true) {
  std::vector<V2Topic> topics;
  if (withSpecial) topics.push_back(namedTopic(1, u"Halten und Parken"_qs, 100, 2));
  topics.push_back(namedTopic(2, u"Vorrang"_qs, 200, others));
  V2QuestionCatalog catalog;
  catalog.examModels = listOf<V2ExamModel>(examModel(1, listOf<V2ExamModelPart>(part(1, std::move(topics)))));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  engine.updateCatalog(std::move(set));
}

DemoLearningData demoOf(const LearningEngine& engine) {
  return makeDemoLearningData(engine, [] { return kNow; });
}

TEST(DemoLearningData, NothingWithoutQuestions) {
  LearningEngine engine;
  const DemoLearningData demo = demoOf(engine);
  EXPECT_TRUE(demo.answers.empty());
  EXPECT_EQ(demo.draws, 0);
}

TEST(DemoLearningData, WithoutSpecialTopicsEveryDrawAnswersAndNothingIsCapped) {
  LearningEngine engine;
  loadCatalogue(engine, 5, false);
  const DemoLearningData demo = demoOf(engine);
  // Three draws for each question and 142 more: 15 + 142 = 157. With no cap in play, each draw
  // leaves an answer.
  EXPECT_EQ(demo.draws, 3 * 5 + 142);
  EXPECT_EQ(demo.answers.size(), std::size_t(3 * 5 + 142));
  for (const V2QuestionAnswer& answer : demo.answers) {
    EXPECT_TRUE(answer.correct);
    EXPECT_DOUBLE_EQ(answer.answerTimeSeconds, 0.01);
  }
}

TEST(DemoLearningData, SpecialTopicsAreCappedAndTheDaysSpreadOverEightDaysTenDaysAgo) {
  LearningEngine engine;
  loadCatalogue(engine, 40);
  const DemoLearningData demo = demoOf(engine);
  // Two special and 40 other questions: 126 + 142 = 268 draws.
  EXPECT_EQ(demo.draws, 3 * 42 + 142);
  std::unordered_map<qint64, int> perTopic;
  // Topic 1 has the ids 100 and 101 and topic 2 starts at 200, so the id alone gives the topic.
  for (const V2QuestionAnswer& answer : demo.answers) ++perTopic[answer.questionID < 200 ? 1 : 2];
  // The cap is four answers for each of the two special questions plus one, which makes 9.
  EXPECT_LE(perTopic[1], 4 * 2 + 1);
  // A draw that meets the cap still counts as a draw but leaves no answer.
  EXPECT_LT(int(demo.answers.size()), demo.draws);  // a fifth of 268 draws is far above the cap of 9

  const qint64 day = 86'400'000'000LL;
  // Times are in microseconds. The older answers lie 0 to 7 whole days before this base, so 10 to
  // 17 days before now.
  const qint64 base = kNow.microsecondsSinceEpoch() - 10 * day;
  const qint64 hourAgo = kNow.microsecondsSinceEpoch() - 3'600'000'000LL;
  int recent = 0;
  for (const V2QuestionAnswer& answer : demo.answers) {
    const qint64 at = answer.date.microsecondsSinceEpoch();
    // Answers dated exactly one hour ago form a group of their own and are left out of the check
    // on whole days.
    if (at == hourAgo) {
      ++recent;
      continue;
    }
    const qint64 back = base - at;
    EXPECT_EQ(back % day, 0);
    EXPECT_GE(back / day, 0);
    EXPECT_LE(back / day, 7);
  }
  // An upper limit and not an exact count, since capped draws leave no answer.
  EXPECT_LE(recent, 142);
}

TEST(DemoLearningData, SameCatalogueGivesTheSameAnswers) {
  LearningEngine first;
  LearningEngine second;
  loadCatalogue(first, 30);
  loadCatalogue(second, 30);
  const DemoLearningData a = demoOf(first);
  const DemoLearningData b = demoOf(second);
  ASSERT_EQ(a.answers.size(), b.answers.size());
  // Compared position by position, so the order of the draws has to repeat as well, not just the
  // set of questions.
  for (std::size_t i = 0; i < a.answers.size(); ++i) {
    EXPECT_EQ(a.answers[i].questionID, b.answers[i].questionID);
    EXPECT_EQ(a.answers[i].date.microsecondsSinceEpoch(), b.answers[i].date.microsecondsSinceEpoch());
  }
}

}  // namespace
