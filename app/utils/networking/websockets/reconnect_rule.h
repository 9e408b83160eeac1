#pragma once
// The reconnect rule of the app's WebSocket channels: 1, 3, 5, 10 and 20 seconds by attempt,
// then 30 seconds; at most one reconnect pending. The attempts start over when the server has
// greeted a connection, not when one is started, so an unreachable server gets the longer delays.

#include <chrono>
#include <functional>

namespace morvik::net {

class ReconnectRule {
 public:
  // Calls the function once after the delay; tests give a virtual clock.
  using Scheduler = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

  // The Qt event loop's single-shot timer.
  static Scheduler timerScheduler();
  static std::chrono::seconds delayFor(int attempts);

  // Schedules `reconnect` after the current attempt's delay and counts the attempt; returns false,
  // doing nothing, while one is pending.
  bool schedule(const Scheduler& scheduler, std::function<void()> reconnect);
  void serverGreeted() { attempts_ = 0; }

  bool pending() const { return pending_; }
  int attempts() const { return attempts_; }

 private:
  int attempts_ = 0;
  bool pending_ = false;
};

}  // namespace morvik::net
