/*
 * Works out how many correct answers a goal asks for today and how many have been given. Both
 * public methods read the clock once, build a key from the inputs and run the matching compute
 * method only if the key differs from the stored one. The computations take questions, answers and
 * start-of-day percentages from the engine, which must outlive this object. One result is kept per
 * figure, so switching between two goals recomputes each time.
 */
#include "daily_workload.h"

#include "day_numbers.h"
#include "learning_algorithm_rules.h"
#include "learning_engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace morvik {
namespace {

constexpr double kPaceFactor = 2.2;
constexpr int kFewestRequired = 50;
constexpr int kMostRequired = 10'000;

// Midnight of the date's calendar day, in the zone the date carries.
DateTime midnightOf(const DateTime& date, int daysLater = 0) {
  return DateTime::fromParts(date.year(), date.month(), date.day() + daysLater, 0, 0, 0, 0, date.isUtc()).value_or(date);
}

qint64 wholeDaysBetween(const DateTime& from, const DateTime& to) {
  // Integer division drops the part day towards zero: 36 hours give 1, and 36 hours backwards give
  // -1.
  return (to.microsecondsSinceEpoch() - from.microsecondsSinceEpoch()) / kDayMicroseconds;
}

}  // namespace

bool isPastOrToday(const DateTime& date, const DateTime& now) {
  const DateTime today = now.toLocal();
  // Tuples compare year, then month, then day. The date's own fields are used without conversion;
  // only now is brought to local time.
  const auto dayOf = [](const DateTime& d) { return std::tuple(d.year(), d.month(), d.day()); };
  return dayOf(date) <= dayOf(today);
}

DailyWorkload::Key DailyWorkload::keyOf(const std::vector<V2GoalExamModelSetting>& settings, const DateTime& now) const {
  Key key;
  key.state = engine_.answerState();
  const DateTime today = now.toLocal();
  // Packs the day into one decimal number, so that the key changes at local midnight even when no
  // answer has been added.
  key.day = today.year() * 10'000 + today.month() * 100 + today.day();
  for (const V2GoalExamModelSetting& setting : settings) {
    key.examModels.append(setting.examModelID);
    key.studying.append(setting.currentlyStudying);
  }
  return key;
}

int DailyWorkload::todayRequiredAnswers(const V2LearningAlgorithm& algorithm,
                                        const std::vector<V2GoalExamModelSetting>& settings, const DateTime& targetDate,
                                        double targetPercentage) {
  const DateTime now = engine_.now();
  Key key = keyOf(settings, now);
  key.target = targetDate.microsecondsSinceEpoch();
  key.percentage = targetPercentage;
  // The forgetting list and the compartment count stand for the algorithm in the key, so a change
  // in either leads to a new computation.
  key.forgetting = DrivingSchoolColors::forgettingList(algorithm);
  key.regularCompartments = qsizetype(DrivingSchoolColors::regularCompartments(algorithm).size());
  if (!required_ || !(required_->first == key))
    required_.emplace(key, computeRequired(algorithm, settings, targetDate, targetPercentage, now));
  return required_->second;
}

int DailyWorkload::todayMadeAnswers(const std::vector<V2GoalExamModelSetting>& settings) {
  const DateTime now = engine_.now();
  const Key key = keyOf(settings, now);
  if (!made_ || !(made_->first == key)) made_.emplace(key, computeMade(settings, now));
  return made_->second;
}

// Adds up the steps each studied question still has to climb, then spreads the sum over the days
// left.
int DailyWorkload::computeRequired(const V2LearningAlgorithm& algorithm,
                                   const std::vector<V2GoalExamModelSetting>& settings, const DateTime& targetDate,
                                   double targetPercentage, const DateTime& now) const {
  const qsizetype regular = qsizetype(DrivingSchoolColors::regularCompartments(algorithm).size());
  // Without a ladder there is nothing to climb; the lower bound stands.
  if (regular == 0) return kFewestRequired;
  const int maxLevel = int(regular) - 1;
  const DateTime startOfToday = midnightOf(now.toLocal());
  const qint64 daysToGoal = wholeDaysBetween(startOfToday, targetDate);
  const qint64 window = DrivingSchoolColors::forgetAnswersAfterDays(algorithm);
  const QList<qint64> forgetting = DrivingSchoolColors::forgettingList(algorithm);

  std::unordered_set<qint64> seen;
  qint64 sum = 0;
  for (const V2GoalExamModelSetting& setting : settings) {
    if (!setting.currentlyStudying) continue;
    const auto questions = engine_.index().examModelQuestions.find(setting.examModelID);
    if (questions == engine_.index().examModelQuestions.end()) continue;
    for (const V2Question* question : questions->second) {
      // A question shared by several exam models counts once.
      if (!seen.insert(question->id).second) continue;
      // A question without an answer before today is treated as answered now, so its gap runs from
      // today to the goal.
      const DateTime last = Answers::age(*question, engine_.answersByQuestionBeforeToday()).value_or(now);
      const auto startOfDay = engine_.questionPercentagesStartOfDay().find(question->id);
      const double p = startOfDay == engine_.questionPercentagesStartOfDay().end() ? 0.0 : startOfDay->second;
      // Maps the percentage to the nearest level: with five compartments maxLevel is 4, so 60
      // percent gives 2.4, rounds to level 2 and leaves 2 steps.
      const qint64 level = qint64(std::round(std::clamp(p / 100.0, 0.0, 1.0) * maxLevel));
      qint64 j = maxLevel - level;
      // Each forgetting entry shorter than the gap adds a step, up to the first that covers it.
      // With entries 3, 7, 30, a gap of 10 days and j = 1, the 7 is passed, the 30 stops the loop
      // and 2 is added.
      const qint64 gap = std::abs(wholeDaysBetween(midnightOf(last), targetDate));
      while (j >= 0 && j < forgetting.size() && forgetting[j] < gap) ++j;
      sum += j;
    }
  }
  // The + 1 counts today itself. A sum of 600 with 9 days to go, a window of 30 and a
  // targetPercentage of 1 gives 600 / 10 * 2.2 = 132.
  const double x = double(sum) / double(std::min(window, daysToGoal) + 1) * targetPercentage * kPaceFactor;
  // The divisor is 0 when daysToGoal is -1, and converting an infinite or NaN value to int would
  // be undefined.
  if (!std::isfinite(x)) return 0;
  return int(std::clamp<double>(std::abs(std::trunc(x)), kFewestRequired, kMostRequired));
}

// Counts correct answers, not questions, so a question answered correctly twice today adds 2. Exam
// models not currently studied are included, unlike in computeRequired.
int DailyWorkload::computeMade(const std::vector<V2GoalExamModelSetting>& settings, const DateTime& now) const {
  std::unordered_set<qint64> ids;
  for (const V2GoalExamModelSetting& setting : settings) {
    const auto questions = engine_.index().examModelQuestions.find(setting.examModelID);
    if (questions == engine_.index().examModelQuestions.end()) continue;
    for (const V2Question* question : questions->second) ids.insert(question->id);
  }
  const DateTime local = now.toLocal();
  const DateTime startOfToday = midnightOf(local);
  const DateTime startOfTomorrow = midnightOf(local, 1);
  const std::vector<V2QuestionAnswer>& answers = engine_.questionAnswers();
  int count = 0;
  // Walks back from the end and stops at the first matching answer from before today, which relies
  // on the answers being stored in ascending date order. Answers dated after now are skipped
  // without ending the walk.
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    if (!ids.contains(answer->questionID) || now < answer->date) continue;
    if (answer->date < startOfToday) break;
    if (answer->date < startOfTomorrow && answer->correct) ++count;
  }
  return count;
}

}  // namespace morvik
