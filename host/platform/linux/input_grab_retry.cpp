/*
 * Runs two timers around one grab function: a repeating one asks again, a single-shot one ends the
 * attempts. Success or lost() stops both.
 */
#include "input_grab_retry.h"

InputGrabRetry::InputGrabRetry(std::function<bool()> grab, std::chrono::milliseconds interval,
                               std::chrono::milliseconds deadline, std::function<void()> givenUp, QObject* parent)
    : QObject(parent), grab_(std::move(grab)), givenUp_(std::move(givenUp)) {
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &InputGrabRetry::attempt);
  deadline_.setSingleShot(true);
  deadline_.setInterval(deadline);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    timer_.stop();
    // Final: start() does nothing from here on, even after lost().
    gaveUp_ = true;
    givenUp_();
  });
}

void InputGrabRetry::start() {
  if (held_ || gaveUp_) return;
  attempt();
  if (held_) return;
  timer_.start();
  // A repeated start() leaves a running deadline alone, so it cannot extend it.
  if (!deadline_.isActive()) deadline_.start();
}

void InputGrabRetry::lost() {
  held_ = false;
  timer_.stop();
  deadline_.stop();
}

void InputGrabRetry::attempt() {
  held_ = grab_();
  if (!held_) return;
  timer_.stop();
  deadline_.stop();
}
