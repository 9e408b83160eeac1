/*
 * Sends the goal from a coroutine loop that goes round again while saveAgain is set. The two flags
 * in State link the callers to that loop, so several calls during one request collapse into a
 * single further send.
 */
#include "goal_saver.h"

#include "models/learning/goal_patch.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGoalSaver, "morvik.goal.save", QtInfoMsg)

namespace morvik {

GoalSaver::GoalSaver(Services services) : state_(std::make_shared<State>(State{std::move(services)})) {}

void GoalSaver::saveUserData() {
  if (state_->saving) {
    state_->saveAgain = true;
    return;
  }
  run(state_);
}

// Static, with the state passed by value: the coroutine holds its own reference and can go on
// after the GoalSaver is destroyed.
QCoro::Task<> GoalSaver::run(std::shared_ptr<State> state) {
  while (true) {
    const V2Goal* goal = state->services.goal();
    if (!goal) {
      qCInfo(lcGoalSaver) << "no goal to store";
      state->saveAgain = false;
      co_return;
    }
    state->saving = true;
    try {
      co_await state->services.send(goalPatchFrom(*goal));
    } catch (const std::exception& failure) {
      qCInfo(lcGoalSaver) << "storing the goal failed:" << failure.what();
      state->services.failed(failure);
    } catch (...) {
      state->saving = false;
      throw;
    }
    state->saving = false;
    // A change made meanwhile is sent now, also after a failure, so nothing stays unsent.
    if (!state->saveAgain) co_return;
    // Cleared before the next request starts, so a change made during that one can be marked anew.
    state->saveAgain = false;
  }
}

}  // namespace morvik
