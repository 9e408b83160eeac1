/*
 * The timer runs only from a failed first attempt until a grab succeeds or lost() is called;
 * start() does nothing while the grab is held.
 */
#include "keyboard_grab_retry.h"

KeyboardGrabRetry::KeyboardGrabRetry(std::function<bool()> grab, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), grab_(std::move(grab)) {
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &KeyboardGrabRetry::attempt);
}

void KeyboardGrabRetry::start() {
  if (held_) return;
  attempt();
  if (!held_) timer_.start();
}

void KeyboardGrabRetry::lost() {
  held_ = false;
  timer_.stop();
}

void KeyboardGrabRetry::attempt() {
  held_ = grab_();
  if (held_) timer_.stop();
}
