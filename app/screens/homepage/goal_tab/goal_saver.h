#pragma once
// Stores the learner's goal after each change on the settings page: one request at a time; a
// change made while one runs sends the goal again, read afresh, once it has ended. Nothing is
// rolled back. The work outlives the page that started it.

#include "models/v2_goal.h"
#include "models/v2_student_goal_patch.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>

namespace morvik {

class GoalSaver {
 public:
  struct Services {
    // The goal as it stands now; null when no learner is loaded.
    std::function<const V2Goal*()> goal;
    std::function<QCoro::Task<>(V2StudentGoalPatch)> send;
    // A failed request, for the central error dialog.
    std::function<void(const std::exception&)> failed;
  };

  explicit GoalSaver(Services services);

  // Starts a save, or marks one to follow the running one; returns at once.
  void saveUserData();
  bool saving() const { return state_->saving; }

 private:
  struct State {
    Services services;
    bool saving = false;
    bool saveAgain = false;
  };
  static QCoro::Task<> run(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace morvik
