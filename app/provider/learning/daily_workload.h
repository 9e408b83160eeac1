#pragma once
// The two figures of the daily workload towards a goal: the correct answers the goal needs
// today and those given today. Both are memoised, so a view rebuilding on every store
// notification pays a lookup unless the answers, the goal or the day have changed.

#include "models/runtime/date_time.h"
#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_learning_algorithm.h"

#include <QList>

#include <optional>
#include <vector>

namespace morvik {

class LearningEngine;

// Whether the date's calendar day is not after today's local calendar day.
bool isPastOrToday(const DateTime& date, const DateTime& now);

class DailyWorkload {
 public:
  explicit DailyWorkload(const LearningEngine& engine) : engine_(engine) {}

  // 0, or between 50 and 10 000 correct answers a day.
  int todayRequiredAnswers(const V2LearningAlgorithm& algorithm, const std::vector<V2GoalExamModelSetting>& settings,
                           const DateTime& targetDate, double targetPercentage);
  int todayMadeAnswers(const std::vector<V2GoalExamModelSetting>& settings);

 private:
  struct Key {
    quint64 state = 0;  // the engine's answer state
    qint64 day = 0;     // the local day number of now
    QList<qint64> examModels;
    QList<bool> studying;
    qint64 target = 0;
    double percentage = 0;
    QList<qint64> forgetting;
    qsizetype regularCompartments = 0;
    bool operator==(const Key&) const = default;
  };
  Key keyOf(const std::vector<V2GoalExamModelSetting>& settings, const DateTime& now) const;
  int computeRequired(const V2LearningAlgorithm& algorithm, const std::vector<V2GoalExamModelSetting>& settings,
                      const DateTime& targetDate, double targetPercentage, const DateTime& now) const;
  int computeMade(const std::vector<V2GoalExamModelSetting>& settings, const DateTime& now) const;

  const LearningEngine& engine_;
  std::optional<std::pair<Key, int>> required_;
  std::optional<std::pair<Key, int>> made_;
};

}  // namespace morvik
