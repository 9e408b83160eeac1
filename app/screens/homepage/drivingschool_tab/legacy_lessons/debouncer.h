#pragma once
// Limits how often one training-card topic's changes are sent: the first change of a burst goes
// at once, later ones collapse into the last, sent 100 ms after it. A waiting change is still
// sent when its page has gone.

#include <chrono>
#include <functional>
#include <memory>

namespace morvik::lessons {

class Debouncer {
 public:
  // Calls the function once after the delay; tests give a virtual clock.
  using Scheduler = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
  static constexpr std::chrono::milliseconds kDelay{100};

  explicit Debouncer(Scheduler scheduler = timerScheduler());
  static Scheduler timerScheduler();

  void run(std::function<void()> action);

 private:
  struct State {
    bool immediate = true;
    int generation = 0;  // a timer of an older generation was cancelled
  };
  Scheduler scheduler_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace morvik::lessons
