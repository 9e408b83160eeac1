/*
 * Turns a count of attempts into a delay and hands the waiting to a scheduler.
 */
#include "reconnect_rule.h"

#include <QTimer>

#include <array>

namespace morvik::net {

ReconnectRule::Scheduler ReconnectRule::timerScheduler() {
  return [](std::chrono::milliseconds delay, std::function<void()> call) { QTimer::singleShot(delay, std::move(call)); };
}

std::chrono::seconds ReconnectRule::delayFor(int attempts) {
  static constexpr std::array<int, 5> kDelays{1, 3, 5, 10, 20};
  // 0 gives 1 second and 4 gives 20; from 5 on, and for negative counts, it is 30.
  return std::chrono::seconds(attempts >= 0 && attempts < int(kDelays.size()) ? kDelays[size_t(attempts)] : 30);
}

bool ReconnectRule::schedule(const Scheduler& scheduler, std::function<void()> reconnect) {
  if (pending_) return false;
  pending_ = true;
  const auto delay = delayFor(attempts_);
  ++attempts_;
  // The callback holds a plain pointer to this rule, which must still exist when it fires.
  scheduler(delay, [this, reconnect = std::move(reconnect)] {
    // Cleared first, so that reconnect() can schedule the next attempt itself; otherwise
    // schedule() would refuse it.
    pending_ = false;
    reconnect();
  });
  return true;
}

}  // namespace morvik::net
