/*
 * Checks the percentage that a question earns from its history of answers. The table describes
 * answers as days before a fixed noon; levelOf turns them into dated answers and passes them with
 * the rules to questionPercentage. Further tests cover resets, future answers, time zones and the
 * change to summer time. The last one compares the calculation with a step-by-step version on
 * random histories.
 */
#include "engine_fixture.h"

#include "provider/learning/learning_algorithm_rules.h"
#include "provider/learning/question_level.h"

#include <gtest/gtest.h>

#include <random>

namespace morvik {
namespace {

using test::local;

constexpr qint64 kDay = 86'400'000'000;

// daysAgo picks the calendar day and hour the local time on it. The current time is noon, so an
// hour after 12 with daysAgo 0 would lie in the future and not count.
struct Given {
  int daysAgo;
  bool correct = true;
  int hour = 9;
};

struct LevelCase {
  const char* name;
  std::vector<Given> answers;
  double percentage;
  // A plain function pointer, so a lambda given here must not capture anything. The rules are
  // built only when the case runs.
  V2LearningAlgorithm (*rules)() = &test::workedExampleAlgorithm;
};

const DateTime kNow = local(2026, 3, 10, 12, 0);

double levelOf(const std::vector<Given>& given, const V2LearningAlgorithm& algorithm,
               std::optional<DateTime> reset = std::nullopt, DateTime now = kNow) {
  std::vector<CountedAnswer> answers;
  for (const Given& g : given) {
    // Only the date of this moment is used, and g.hour replaces its time. Starting from noon, a
    // clock change of one hour could not shift the date.
    const DateTime day = DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - g.daysAgo * kDay, false);
    answers.push_back({local(int(day.year()), day.month(), day.day(), g.hour), g.correct});
  }
  return questionPercentage(answers, LevelRules::of(algorithm), reset, now);
}

// With the five compartments of the worked example there are four steps of 25 %. Forgetting days
// are read from the top: level 4 is lost after 1 day, level 3 after 3, level 2 after 7 and level 1
// after 14.
class LevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, GivesThePercentage) {
  const LevelCase& c = GetParam();
  EXPECT_DOUBLE_EQ(levelOf(c.answers, c.rules()), c.percentage) << c.name;
}

// The window is 1 + 3 + 7 + 14 + 30 + 10 = 65 days, so an answer 66 days old is out. With two
// level-ups in three days, the answers 3 and 2 days ago count, the one yesterday is over the
// limit, and today's counts again because the first has left the three days: 75 %. Without a lock,
// the history ending 27 days ago reaches level 2, and 27 days exceed the 7 and 14 days of levels 2
// and 1 together, so it falls to 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTable,
    ::testing::Values(
        LevelCase{"no answers", {}, 0},
        LevelCase{"older than the forgetting window", {{66}}, 0},
        LevelCase{"one correct answer today", {{0}}, 25},
        LevelCase{"four days in a row up to today", {{3}, {2}, {1}, {0}}, 100},
        LevelCase{"four days in a row, the last two days ago", {{5}, {4}, {3}, {2}}, 75},
        LevelCase{"the top level rested one day", {{4}, {3}, {2}, {1}}, 75},
        LevelCase{"two level-ups in three days",
                  {{3}, {2}, {1}, {0}},
                  75,
                  [] { return test::algorithm({1, 3, 7, 14, 30}, 2, 3); }},
        LevelCase{"two correct answers on one day", {{0, true, 9}, {0, true, 10}}, 25},
        LevelCase{"wrong then correct on one day", {{0, false, 9}, {0, true, 10}}, 0},
        LevelCase{"wrong then correct, correct next day", {{1, false, 9}, {1, true, 10}, {0}}, 25},
        LevelCase{"top level answered wrongly", {{3}, {2}, {1}, {0, true, 9}, {0, false, 10}}, 75},
        LevelCase{"a penalty deeper than the level",
                  {{3}, {2}, {1}, {0, true, 9}, {0, false, 10}},
                  0,
                  [] { return test::algorithm({1, 3, 7, 14, 30}, 1, 1, 5); }},
        LevelCase{"correct during the lock does nothing", {{1}, {0, false, 9}, {0, true, 10}}, 0},
        LevelCase{"without a lock the correct answer counts",
                  {{1}, {0, false, 9}, {0, true, 10}},
                  25,
                  [] { return test::algorithm({1, 3, 7, 14, 30}, 1, 1, 1, 0); }},
        // The locked correct answer at the end is not followed by a forgetting check, so the
        // 27 days since cost nothing.
        LevelCase{"no forgetting after a locked answer",
                  {{30}, {29}, {28, false}, {27}},
                  25,
                  [] { return test::algorithm({1, 3, 7, 14, 30}, 1, 1, 1, 5); }},
        LevelCase{"forgetting after an answer outside the lock",
                  {{30}, {29}, {28, false}, {27}},
                  0,
                  [] { return test::algorithm({1, 3, 7, 14, 30}, 1, 1, 1, 0); }},
        LevelCase{"one regular compartment", {{3}, {2}, {1}, {0}}, 0, [] { return test::algorithm({5}); }},
        LevelCase{"no regular compartment",
                  {{0}},
                  0,
                  [] {
                    V2LearningAlgorithm rules = test::algorithm({1, 3});
                    // Compartments of another type are not levels, so no step is left to climb and
                    // the result must be 0.
                    for (auto& compartment : rules.compartments) compartment.type = QStringLiteral("never_answered");
                    return rules;
                  }},
        LevelCase{"absent forgetting days: the top level uses the first entry",
                  {{2}, {1}},
                  100,
                  [] { return test::algorithm({5, std::nullopt, 9}); }},
        LevelCase{"absent forgetting days: level 1 uses the second entry",
                  {{6}, {5}},
                  50,
                  [] { return test::algorithm({5, std::nullopt, 9}); }}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return "case" + std::to_string(info.index); });

TEST(LearningAlgorithmRules, ForgettingListSkipsAbsentDaysAndTheSumAddsTen) {
  const V2LearningAlgorithm rules = test::algorithm({5, std::nullopt, 9});
  EXPECT_EQ(DrivingSchoolColors::forgettingList(rules), (QList<qint64>{5, 9}));
  // 5 + 9 + 10 = 24. The compartment without days adds nothing to the sum but still counts as a
  // level below.
  EXPECT_EQ(DrivingSchoolColors::forgetAnswersAfterDays(rules), 24);
  EXPECT_EQ(DrivingSchoolColors::regularCompartments(rules).size(), 3u);
}

TEST(QuestionLevel, AnswersBeforeTheLatestResetDoNotCount) {
  const V2LearningAlgorithm rules = test::workedExampleAlgorithm();
  // The reset lies at noon yesterday: the answer from two days ago is before it, this morning's is
  // after it.
  const DateTime yesterday = DateTime::fromMicrosecondsSinceEpoch(kNow.microsecondsSinceEpoch() - kDay, false);
  EXPECT_EQ(levelOf({{2}}, rules, yesterday), 0);
  EXPECT_EQ(levelOf({{0}}, rules, yesterday), 25);
}

TEST(QuestionLevel, AFutureAnswerCountsOnceItsTimeHasPassed) {
  const LevelRules rules = LevelRules::of(test::workedExampleAlgorithm());
  const DateTime inAMinute = DateTime::fromMicrosecondsSinceEpoch(kNow.microsecondsSinceEpoch() + 60'000'000, false);
  const std::vector<CountedAnswer> answers{{inAMinute, true}};
  EXPECT_EQ(questionPercentage(answers, rules, std::nullopt, kNow), 0);
  // One microsecond past the answer's time is enough for the same history to count.
  const DateTime later = DateTime::fromMicrosecondsSinceEpoch(inAMinute.microsecondsSinceEpoch() + 1, false);
  EXPECT_EQ(questionPercentage(answers, rules, std::nullopt, later), 25);
}

// Dates count by their own offset: the same two instants are one UTC day but two local days.
TEST(QuestionLevel, DayNumbersFollowEachDatesOwnOffset) {
  const LevelRules rules = LevelRules::of(test::workedExampleAlgorithm());
  const DateTime evening = local(2026, 3, 28, 23, 30);  // 22:30 UTC
  const DateTime night = local(2026, 3, 29, 0, 30);     // 23:30 UTC the day before
  const DateTime now = local(2026, 3, 29, 12, 0);
  const std::vector<CountedAnswer> localDates{{evening, true}, {night, true}};
  const std::vector<CountedAnswer> utcDates{{evening.toUtc(), true}, {night.toUtc(), true}};
  // The rules allow one level-up a day. Two local days give 2 * 25 = 50; in UTC both answers fall
  // on 28 March and give 25.
  EXPECT_EQ(questionPercentage(localDates, rules, std::nullopt, now), 50);
  EXPECT_EQ(questionPercentage(utcDates, rules, std::nullopt, now), 25);
}

// The window is counted in days of 24 hours: across the change to summer time it ends an hour
// earlier on the wall clock than the same date 65 days back.
TEST(QuestionLevel, TheWindowCountsDaysOfTwentyFourHoursAcrossSummerTime) {
  // 55 + 10 = 65 days. The forgetting list holds just the 55 of the top level, so level 1 has no
  // entry and loses nothing; the result depends on the window alone.
  const LevelRules rules = LevelRules::of(test::algorithm({std::nullopt, std::nullopt, 55}));
  ASSERT_EQ(rules.forgetAnswersAfterDays, 65);
  // Noon in summer time is 10:00 UTC, and 65 days earlier that is 11:00 in winter time, between
  // the two answers below.
  const DateTime now = local(2026, 4, 15, 12, 0);
  const std::vector<CountedAnswer> inside{{local(2026, 2, 9, 11, 30), true}};
  const std::vector<CountedAnswer> outside{{local(2026, 2, 9, 10, 30), true}};
  EXPECT_EQ(questionPercentage(inside, rules, std::nullopt, now), 50);
  EXPECT_EQ(questionPercentage(outside, rules, std::nullopt, now), 0);
}

TEST(QuestionLevel, RunningLevelUpCountMatchesTheStepByStepWalk) {
  // The fixed seed repeats the same sequence, so a failing history can be found again by its
  // number.
  std::mt19937_64 random(20260310);
  const DateTime now = local(2026, 3, 10, 20, 0);
  for (int history = 0; history < 400; ++history) {
    std::uniform_int_distribution<int> small(0, 4);
    // The ranges include rules without any level-up, without a penalty and with a lock of -1 to 3
    // days.
    const V2LearningAlgorithm algorithm =
        test::algorithm({1, 3, std::nullopt, 7, 14}, small(random), small(random), small(random), small(random) - 1);
    const LevelRules rules = LevelRules::of(algorithm);
    std::vector<CountedAnswer> answers;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < count; ++i) {
      // Reaches from six hours in the future to 70 days back, past the window of 1 + 3 + 7 + 14 +
      // 10 = 35 days. Divided by 20, the histories span at most three and a half days and run into
      // the level-up limit and the lock.
      const qint64 back = std::uniform_int_distribution<qint64>(-kDay / 4, 70 * kDay)(random) /
                          (history % 3 == 0 ? 20 : 1);  // a third of them crowd into a few days
      // Every fifth history uses UTC dates. The answers are not in order of time, so neither
      // calculation may rely on that.
      answers.push_back({DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - back, history % 5 == 0),
                         std::bernoulli_distribution(0.75)(random)});
    }
    ASSERT_DOUBLE_EQ(questionPercentage(answers, rules, std::nullopt, now),
                     questionPercentageStepByStep(answers, rules, std::nullopt, now))
        << "history " << history;
  }
}

}  // namespace
}  // namespace morvik
