/*
 * Works out a question's level by replaying its answers. keptAnswers first picks those inside the
 * time window, sorts them and gives them day numbers; walk then goes through them once, climbing
 * on correct answers, falling on wrong ones and forgetting over the gaps between days. Whether a
 * correct answer may climb is left to a window object, which walk tells the outcome of every
 * answer in turn. The running window is used while day numbers ascend, the step-by-step one
 * otherwise.
 */
#include "question_level.h"

#include "day_numbers.h"
#include "learning_algorithm_rules.h"

#include <algorithm>
#include <vector>

namespace morvik {
namespace {

// The time of day is dropped, since from here on the rules count in whole days.
struct KeptAnswer {
  qint64 day;
  bool correct;
};

// The answers inside the window, oldest first, with their day numbers; empty when the rules
// allow no level at all.
std::vector<KeptAnswer> keptAnswers(std::span<const CountedAnswer> answers, const LevelRules& rules,
                                    const std::optional<DateTime>& latestReset, const DateTime& now) {
  std::vector<KeptAnswer> kept;
  // An empty result makes walk return 0 before it divides by maxLevel.
  if (answers.empty() || rules.maxLevel <= 0) return kept;
  qint64 windowStart = now.microsecondsSinceEpoch() - rules.forgetAnswersAfterDays * kDayMicroseconds;
  // A reset can only shorten the window, never extend it further back.
  if (latestReset && latestReset->microsecondsSinceEpoch() > windowStart)
    windowStart = latestReset->microsecondsSinceEpoch();
  const qint64 end = now.microsecondsSinceEpoch();
  std::vector<const CountedAnswer*> inWindow;
  inWindow.reserve(answers.size());
  for (const CountedAnswer& answer : answers) {
    const qint64 at = answer.date.microsecondsSinceEpoch();
    // Both ends belong to the window, so an answer given exactly at the reset still counts.
    if (at >= windowStart && at <= end) inWindow.push_back(&answer);
  }
  const auto byDate = [](const CountedAnswer* a, const CountedAnswer* b) { return a->date < b->date; };
  // Lists that are already in order skip the sort; stability keeps answers of the same moment in
  // the order given.
  if (!std::is_sorted(inWindow.begin(), inWindow.end(), byDate))
    std::stable_sort(inWindow.begin(), inWindow.end(), byDate);
  kept.reserve(inWindow.size());
  for (const CountedAnswer* answer : inWindow) kept.push_back({dayNumber(answer->date), answer->correct});
  return kept;
}

// Whether a correct answer on day d at position i may climb, looking back answer by answer.
bool levelUpAllowedStepByStep(const std::vector<KeptAnswer>& kept, const std::vector<bool>& levelUps, size_t i,
                              const LevelRules& rules) {
  qint64 allowance = rules.maxLevelUpAmount;
  const qint64 d = kept[i].day;
  // With a period of 1 day only answers with day number d itself count, as d - 1 is already
  // outside.
  for (size_t j = i; j-- > 0 && kept[j].day > d - rules.maxLevelUpDurationDays;) {
    if (kept[j].correct && levelUps[j] && --allowance <= 0) return false;
  }
  return allowance > 0;
}

// The walk of all kept answers. allowed(i) says whether the correct answer i may climb and
// is told afterwards whether it did.
template <typename LevelUpWindow>
double walk(const std::vector<KeptAnswer>& kept, const LevelRules& rules, const DateTime& now, LevelUpWindow& window) {
  if (kept.empty()) return 0;
  const qint64 today = dayNumber(now);
  int level = 0;
  std::optional<qint64> lock;
  for (size_t i = 0; i < kept.size(); ++i) {
    const qint64 d = kept[i].day;
    if (kept[i].correct) {
      // A wrong answer on day 10 with a lock of 2 days sets the lock to 12: correct answers on
      // days 10 and 11 do not climb, one on day 12 may.
      if (lock && d < *lock) {
        window.record(i, false);
        continue;
      }
      const bool up = window.allowed(i);
      // At the top the level stays put, but the answer is still recorded as a climb and uses up
      // part of the allowance.
      if (up) level = std::min(level + 1, rules.maxLevel);
      window.record(i, up);
    } else {
      // The level stops at 0 however large the penalty is.
      level = static_cast<int>(std::max<qint64>(level - rules.penaltyAmount, 0));
      if (rules.penaltyLockDays > 0) lock = d + rules.penaltyLockDays;
      window.record(i, false);
    }
    // The last answer is measured against today, so a level also fades without new answers.
    const qint64 next = i + 1 < kept.size() ? kept[i + 1].day : today;
    const qint64 gap = d > next ? d - next : next - d;
    // The whole gap is compared with each level's own period and is not used up. With maxLevel 3,
    // periods 7, 14 and 30 and a gap of 20, level 3 falls to 2 and then to 1, where 20 is less
    // than 30. The size check ends the loop when the list has no period for a level.
    while (level > 0 && rules.maxLevel - level < rules.forgetting.size() &&
           gap >= rules.forgetting[rules.maxLevel - level])
      --level;
  }
  return double(level) / rules.maxLevel * 100.0;
}

struct StepByStepWindow {
  const std::vector<KeptAnswer>& kept;
  const LevelRules& rules;
  std::vector<bool> levelUps;
  bool allowed(size_t i) const { return levelUpAllowedStepByStep(kept, levelUps, i, rules); }
  // Relies on one call per answer in order, so that levelUps[j] belongs to kept[j].
  void record(size_t, bool up) { levelUps.push_back(up); }
};

// Keeps the number of level-ups inside the period as a running count, so many answers on one
// day cost linear time. Needs day numbers that never decrease; the walk falls back to the
// step-by-step look-back otherwise.
struct RunningWindow {
  const std::vector<KeptAnswer>& kept;
  const LevelRules& rules;
  std::vector<bool> levelUps;
  size_t first = 0;  // oldest answer still inside the period of the current one
  qint64 inside = 0;
  bool allowed(size_t i) {
    const qint64 from = kept[i].day - rules.maxLevelUpDurationDays;
    // Catches up over answers for which allowed was not called, such as wrong or locked ones.
    // Stopping before i keeps the index within the outcomes recorded so far.
    while (first < i && kept[first].day <= from) {
      if (levelUps[first]) --inside;
      ++first;
    }
    return rules.maxLevelUpAmount > 0 && inside < rules.maxLevelUpAmount;
  }
  void record(size_t, bool up) {
    levelUps.push_back(up);
    if (up) ++inside;
  }
};

}  // namespace

LevelRules LevelRules::of(const V2LearningAlgorithm& algorithm) {
  LevelRules rules;
  // Levels start at 0, so five compartments give a maxLevel of 4; with none it is -1, which
  // keptAnswers turns into no level.
  rules.maxLevel = static_cast<int>(DrivingSchoolColors::regularCompartments(algorithm).size()) - 1;
  rules.maxLevelUpAmount = algorithm.maxLevelUpAmount;
  rules.maxLevelUpDurationDays = algorithm.maxLevelUpDurationDays;
  rules.penaltyAmount = algorithm.penaltyAmount;
  rules.penaltyLockDays = algorithm.penaltyLockDays;
  rules.forgetting = DrivingSchoolColors::forgettingList(algorithm);
  rules.forgetAnswersAfterDays = DrivingSchoolColors::forgetAnswersAfterDays(algorithm);
  return rules;
}

// Resets dated after now are ignored until their time comes.
std::optional<DateTime> latestResetUntil(const std::vector<V2ProgressReset>& resets, const DateTime& now) {
  std::optional<DateTime> latest;
  for (const V2ProgressReset& reset : resets)
    if (reset.date <= now && (!latest || *latest < reset.date)) latest = reset.date;
  return latest;
}

double questionPercentage(std::span<const CountedAnswer> answers, const LevelRules& rules,
                          const std::optional<DateTime>& latestReset, const DateTime& now) {
  const std::vector<KeptAnswer> kept = keptAnswers(answers, rules, latestReset, now);
  // Answers sorted by time can still have falling day numbers, because a UTC date and a local one
  // count their days by different offsets.
  const bool daysAscend =
      std::is_sorted(kept.begin(), kept.end(), [](const KeptAnswer& a, const KeptAnswer& b) { return a.day < b.day; });
  if (!daysAscend) {
    StepByStepWindow window{kept, rules, {}};
    return walk(kept, rules, now, window);
  }
  RunningWindow window{kept, rules, {}};
  window.levelUps.reserve(kept.size());
  return walk(kept, rules, now, window);
}

// Always looks back answer by answer, whatever the order of the days, so its cost grows with the
// number of answers inside the climbing period.
double questionPercentageStepByStep(std::span<const CountedAnswer> answers, const LevelRules& rules,
                                    const std::optional<DateTime>& latestReset, const DateTime& now) {
  const std::vector<KeptAnswer> kept = keptAnswers(answers, rules, latestReset, now);
  StepByStepWindow window{kept, rules, {}};
  return walk(kept, rules, now, window);
}

}  // namespace morvik
