/*
 * Checks the learning tab's plain functions: how questions are sorted into compartment cards, the
 * running sums behind a gauge, the texts made for topics and the mixing of question lists. A small
 * store owns the questions, while the functions take and return raw pointers, so the store has to
 * outlive the lists made from it. Results are mostly compared as lists of question ids, which
 * shows both content and order. Functions that use chance take their generator from the caller,
 * and the tests seed it with fixed values.
 */
#include "grade_cards_figures.h"
#include "learning_lists.h"
#include "topic_texts.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include "models/v2_learning_algorithm_compartment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <numeric>

namespace morvik {
namespace {

// Owns the questions of one test and hands out raw pointers to them, valid as long as this object
// lives.
class Questions {
 public:
  V2Question* add(qint64 id, qint64 topic = 1) {
    V2Question& question = store_.emplace_back();
    question.id = id;
    question.topicID = topic;
    return &question;
  }

 private:
  // A deque keeps its elements in place when it grows at the end. A vector could reallocate and
  // leave the pointers returned by add() dangling.
  std::deque<V2Question> store_;
};

// Puts the never-answered compartment first when asked for, so it becomes cards[0] and the lowest
// regular one moves to cards[1]. With (3, true) there are four compartments.
V2LearningAlgorithm algorithm(int regular, bool neverAnswered) {
  V2LearningAlgorithm result;
  if (neverAnswered)
    result.compartments.emplace_back().type = u"never_answered"_qs;
  for (int i = 0; i < regular; ++i)
    result.compartments.emplace_back().type = u"compartment"_qs;
  return result;
}

// Keeps the list's order, so a comparison checks the sequence as well as the members.
std::vector<qint64> ids(const std::vector<V2Question*>& questions) {
  std::vector<qint64> result;
  for (const V2Question* question : questions)
    result.push_back(question->id);
  return result;
}

TEST(GradeCards, GradingFromTheTopWithFiveCompartments) {
  Questions store;
  std::vector<V2Question*> questions{store.add(1), store.add(2), store.add(3), store.add(4)};
  // Five compartments are 20 points wide each, and the lower edge belongs to the upper card: 80
  // lands in the fifth and 79.9 in the fourth, 20 in the second and 19.99 in the first.
  const std::unordered_map<qint64, double> percentages{{1, 80}, {2, 79.9}, {3, 20}, {4, 19.99}};
  const auto cards = gradeCardsFigures(questions, percentages, {1, 2, 3, 4}, algorithm(5, false));
  ASSERT_EQ(cards.size(), 5u);
  // Positions count from 1 for regular cards, so index 4 holds position 5; 0 is left for the
  // never-answered card.
  EXPECT_EQ(cards[4].regularPosition, 5);
  EXPECT_EQ(ids(cards[4].questions), (std::vector<qint64>{1}));
  EXPECT_EQ(ids(cards[3].questions), (std::vector<qint64>{2}));
  EXPECT_EQ(ids(cards[1].questions), (std::vector<qint64>{3}));
  EXPECT_EQ(ids(cards[0].questions), (std::vector<qint64>{4}));
  int sum = 0;
  for (const auto& card : cards) sum += card.percentage;
  EXPECT_EQ(sum, 100);
}

TEST(GradeCards, NeverAnsweredShareKeepsDuplicatesAndRoundsHalfAway) {
  struct Row {
    int questions, answered;
    bool duplicateFirst;
    // Two of 3 unanswered are 66.7, shown as 67; one of 8 is 12.5 and goes up to 13. In the third
    // row the list is 1, 2, 1: both entries of question 1 count as unanswered over two distinct
    // questions, which gives 100. An empty list gives 0 instead of a division by zero.
    int expected;
  } rows[] = {{3, 1, false, 67}, {8, 7, false, 13}, {2, 1, true, 100}, {0, 0, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.questions << " questions, " << row.answered << " answered");
    Questions store;
    std::vector<V2Question*> questions;
    std::unordered_set<qint64> answered;
    for (int i = 0; i < row.questions; ++i) {
      // The answered ones come last, so a duplicated first one is never answered.
      questions.push_back(store.add(i + 1));
      // With 3 questions and 1 answered the condition holds from i = 2, so just id 3 is answered.
      if (i >= row.questions - row.answered) answered.insert(i + 1);
    }
    // The same pointer goes in twice, not a second question with an equal id.
    if (row.duplicateFirst) questions.push_back(questions.front());
    const auto cards = gradeCardsFigures(questions, {}, answered, algorithm(3, true));
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0].regularPosition, 0);
    EXPECT_EQ(cards[0].percentage, row.expected);
    EXPECT_EQ(cards[0].questions.size(), size_t(row.questions - row.answered + (row.duplicateFirst ? 1 : 0)));
    // Never answered means no percentage: all in the lowest card, each question once.
    EXPECT_EQ(cards[1].questions.size(), size_t(row.questions));
  }
}

TEST(GradeCards, WithoutRegularCompartmentsOnlyTheNeverAnsweredCardAtZero) {
  Questions store;
  const auto cards = gradeCardsFigures({store.add(1)}, {}, {}, algorithm(0, true));
  ASSERT_EQ(cards.size(), 1u);
  // The unanswered question is listed, yet the share stays 0 when no regular compartment stands
  // beside the card.
  EXPECT_EQ(cards[0].percentage, 0);
  EXPECT_EQ(cards[0].questions.size(), 1u);
}

TEST(ModuleGauge, RunningSumsWithoutTheLastShare) {
  // 50 and 50 + 30 = 80 are kept; the full sum of 100 is dropped, so a single share leaves
  // nothing.
  EXPECT_EQ(gaugeRunningSums({50, 30, 20}), (std::vector<double>{50, 80}));
  EXPECT_TRUE(gaugeRunningSums({100}).empty());
  EXPECT_TRUE(gaugeRunningSums({}).empty());
}

// A leading number, the first dash, an abbreviation at the end and outer spaces are removed. "1 -
// Topic name B" with "B" becomes "Topic name".
TEST(TopicTexts, GenerateTitle) {
  struct Row {
    const char16_t* designation;
    const char16_t* abbreviation;
    const char16_t* title;
  } rows[] = {
      {u"1 - Topic name B", u"B", u"Topic name"},
      {u"12 Topic name", u"B", u"Topic name"},
      {u"3 - Vorrang - Teil 2", u"B", u"Vorrang - Teil 2"},  // only the first "-" splits
      {u"Verkehrszeichen AB", u"B", u"Verkehrszeichen A"},  // no word boundary
      {u"Licht b", u"B", u"Licht b"},                          // case-sensitive
      {u" 7Gefahren ", u"", u"7Gefahren"},  // digits only at the very start
      {u"2024", u"B", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(QString::fromUtf16(row.designation).toStdString());
    EXPECT_EQ(generateTitle(QString::fromUtf16(row.designation), QString::fromUtf16(row.abbreviation)),
              QString::fromUtf16(row.title));
  }
  EXPECT_EQ(generateTitle(std::nullopt, std::nullopt), u""_qs);
}

TEST(TopicTexts, DesignationCountsQuestions) {
  IntlConfig config;
  // The counted nouns depend on the locale, so it is set before the first designation is made.
  IntlLocalizations::init(config, [] { return u"de_AT"_qs; });
  EXPECT_EQ(generateExamModelDesignation(1, u"B"_qs), u"1 Frage - B"_qs);
  EXPECT_EQ(generateExamModelDesignation(24, u"B"_qs), u"24 Fragen - B"_qs);
  // Zero takes the plural, and without an abbreviation the dash is left out too.
  EXPECT_EQ(generateExamModelDesignation(0, std::nullopt), u"0 Fragen"_qs);
}

TEST(LearningLists, TopicsMixAsWholeGroupsInFirstAppearanceOrder) {
  Questions store;
  // Topics A, B, A, C.
  std::vector<V2Question*> questions{store.add(1, 10), store.add(2, 20), store.add(3, 10), store.add(4, 30)};
  const std::vector<V2Question*> original = questions;
  Rng fixed(1);
  // Without shuffling, topic 10 gathers its questions 1 and 3 at the place where it first appears,
  // so 3 moves ahead of 2.
  EXPECT_EQ(ids(mixedQuestions(questions, false, true, fixed)), (std::vector<qint64>{1, 3, 2, 4}));
  std::set<std::vector<qint64>> seen;
  // Three topics have 3! = 6 orders. Sixty seeds leave ample room for each to turn up.
  for (quint64 seed = 0; seed < 60; ++seed) {
    Rng rng(seed);
    const auto mixed = ids(mixedQuestions(questions, true, true, rng));
    ASSERT_EQ(mixed.size(), 4u);
    // A's two questions stay together and in order.
    const auto a = std::find(mixed.begin(), mixed.end(), 1);
    ASSERT_NE(a + 1, mixed.end());
    EXPECT_EQ(*(a + 1), 3);
    seen.insert(mixed);
  }
  EXPECT_EQ(seen.size(), 6u) << "every order of the three topics turns up";
  EXPECT_EQ(questions, original);
}

TEST(LearningLists, ShuffleKeepsEveryQuestionAndTheCallersList) {
  Questions store;
  std::vector<V2Question*> questions;
  for (int i = 1; i <= 20; ++i) questions.push_back(store.add(i, i % 3));
  const auto original = questions;
  Rng rng(7);
  auto mixed = ids(mixedQuestions(questions, true, false, rng));
  // An unchanged order would be a 1 in 20! chance, so a difference can be expected.
  EXPECT_NE(mixed, ids(original));
  // The ids were added in rising order, so the sorted result equals the original list exactly when
  // none was lost or doubled.
  std::sort(mixed.begin(), mixed.end());
  EXPECT_EQ(mixed, ids(original));
  EXPECT_EQ(questions, original);
  EXPECT_EQ(ids(mixedQuestions(questions, false, false, rng)), ids(original));
}

TEST(LearningLists, TopicMixOfferedOnlyOverSeveralTopics) {
  Questions store;
  EXPECT_FALSE(spansSeveralTopics({}));
  EXPECT_FALSE(spansSeveralTopics({store.add(1, 5), store.add(2, 5)}));
  EXPECT_TRUE(spansSeveralTopics({store.add(3, 5), store.add(4, 6)}));
}

TEST(LearningLists, RandomTopicIsUniformAndNoneWithoutTopics) {
  Rng rng(3);
  // -1 stands for "no topic" and must not be used as an index.
  EXPECT_EQ(randomTopicIndex(0, rng), -1);
  EXPECT_EQ(randomTopicIndex(1, rng), 0);
  std::vector<int> hits(4);
  for (int i = 0; i < 4000; ++i) ++hits[size_t(randomTopicIndex(4, rng))];
  // 4000 draws over 4 topics give 1000 each on average with a standard deviation of about 27, so
  // 150 allows for chance and still shows a clear skew.
  for (int count : hits) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace morvik
