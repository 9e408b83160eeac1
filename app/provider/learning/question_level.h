#pragma once
// A question's level in the school's spaced-repetition ladder, worked out from its answers:
// level-ups limited per period, a penalty and a lock after a wrong answer, and levels lost
// when a question rests longer than its compartment's forgetting period.

#include "models/runtime/date_time.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_progress_reset.h"

#include <QList>

#include <optional>
#include <span>
#include <vector>

namespace morvik {

// One answer as the engine keeps it for a question.
struct CountedAnswer {
  DateTime date;
  bool correct = false;
};

// The learning algorithm's figures, read once for many questions.
struct LevelRules {
  int maxLevel = 0;  // regular compartments - 1
  qint64 maxLevelUpAmount = 0;
  qint64 maxLevelUpDurationDays = 0;
  qint64 penaltyAmount = 0;
  qint64 penaltyLockDays = 0;
  QList<qint64> forgetting;  // the entry at maxLevel - L applies at level L
  qint64 forgetAnswersAfterDays = 10;

  static LevelRules of(const V2LearningAlgorithm& algorithm);
};

// The latest progress reset not after now (equal dates: the first one met).
std::optional<DateTime> latestResetUntil(const std::vector<V2ProgressReset>& resets, const DateTime& now);

// The percentage (0..100) of a question with these answers, in any order. Answers after now,
// older than the forgetting window or before the reset do not count.
double questionPercentage(std::span<const CountedAnswer> answers, const LevelRules& rules,
                          const std::optional<DateTime>& latestReset, const DateTime& now);

// The same walk answer by answer, looking back over the level-up period for every answer; the
// reference the windowed walk is checked against.
double questionPercentageStepByStep(std::span<const CountedAnswer> answers, const LevelRules& rules,
                                    const std::optional<DateTime>& latestReset, const DateTime& now);

}  // namespace morvik
