#pragma once
// The recommended draw: questions of the goal's studied exam models in the chosen difficulties,
// favouring weak, due, never-answered and hard ones, avoiding what was just practised, and
// keeping main and additional questions together.

#include "learning_engine.h"

#include "models/v2_goal_exam_model_setting.h"

#include <QList>

#include <random>
#include <vector>

namespace morvik {

class RecommendedDraw {
 public:
  // The random source is seeded with now in microseconds.
  RecommendedDraw(const LearningEngine& engine, const std::vector<V2GoalExamModelSetting>& settings,
                  const QList<qint64>& difficultyIds, int amount);

  // Paired; empty when nothing could be drawn.
  std::vector<V2Question*> draw();

  // The weight of one candidate at a pass (draws one random number).
  double weightFor(const V2Question& question, int pass);
  const std::vector<V2Question*>& candidates() const { return candidates_; }

 private:
  struct Weighted {
    V2Question* item;
    double weight;
  };
  std::unordered_set<qint64> blockedForPass(int pass) const;
  std::vector<V2Question*> pickUnique(const std::unordered_set<qint64>& blocked, int pass);
  void fillWithRepeats(std::vector<V2Question*>& list, int pass);
  V2Question* weightedPick(const std::vector<Weighted>& items);
  double nextRandom();

  const LearningEngine& engine_;
  int amount_;
  DateTime now_;
  std::vector<V2Question*> candidates_;
  std::vector<const V2QuestionAnswer*> recentAnswers_;  // newest first
  std::unordered_set<qint64> recentIds_;
  std::optional<qint64> lastQuestionId_;
  std::unordered_map<qint64, qint64> partners_;
  std::mt19937_64 random_;
};

}  // namespace morvik
