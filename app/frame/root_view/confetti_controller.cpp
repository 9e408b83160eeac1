/*
 * Turns play() into a playing state that a single-shot timer ends after the duration. Every change
 * passes through setPlaying(), which signals only real changes.
 */
#include "confetti_controller.h"

namespace morvik {

ConfettiController::ConfettiController(std::chrono::milliseconds duration, QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(duration);
  connect(&timer_, &QTimer::timeout, this, [this] { setPlaying(false); });
}

void ConfettiController::play() {
  // Starting a running timer restarts its full interval: a second play() after 600 ms of 1000 ends
  // at 1600 ms, with no further signal.
  timer_.start();
  setPlaying(true);
}

void ConfettiController::stop() {
  timer_.stop();
  setPlaying(false);
}

void ConfettiController::setPlaying(bool playing) {
  if (playing_ == playing) return;
  playing_ = playing;
  emit playingChanged();
}

ConfettiController& confettiControllerLeft() {
  static auto* controller = new ConfettiController;  // lives until the process ends
  return *controller;
}

ConfettiController& confettiControllerRight() {
  static auto* controller = new ConfettiController;
  return *controller;
}

void playConfetti() {
  confettiControllerLeft().play();
  confettiControllerRight().play();
}

}  // namespace morvik

#include "moc_confetti_controller.cpp"
