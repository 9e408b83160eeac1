/*
 * Runs an action at once or hands it to the scheduler, where a newer call's generation number
 * silences older waiting ones.
 */
#include "debouncer.h"

#include <QTimer>

namespace morvik::lessons {

Debouncer::Debouncer(Scheduler scheduler) : scheduler_(std::move(scheduler)) {}

Debouncer::Scheduler Debouncer::timerScheduler() {
  return [](std::chrono::milliseconds delay, std::function<void()> call) { QTimer::singleShot(delay, std::move(call)); };
}

void Debouncer::run(std::function<void()> action) {
  if (state_->immediate) {
    state_->immediate = false;
    action();
    return;
  }
  const int generation = ++state_->generation;
  // The closure shares ownership of the state, so it can still run after the Debouncer is
  // destroyed.
  scheduler_(kDelay, [state = state_, generation, action = std::move(action)] {
    if (generation != state->generation) return;
    state->immediate = true;
    action();
  });
}

}  // namespace morvik::lessons
