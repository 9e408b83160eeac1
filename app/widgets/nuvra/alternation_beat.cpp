#include "alternation_beat.h"

#include <chrono>

namespace morvik {

AlternationBeat::AlternationBeat(Clock clock, QObject* parent) : QObject(parent), clock_(std::move(clock)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &AlternationBeat::beat);
}

AlternationBeat& AlternationBeat::instance() {
  static auto* const beat = new AlternationBeat;
  return *beat;
}

qint64 AlternationBeat::systemClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void AlternationBeat::start() {
  if (started_) return;
  started_ = true;
  const qint64 delay = delayUntilNextBeat(clock_());
  if (delay == 0) {
    beat();
  } else {
    timer_.start(int(delay));
  }
}

void AlternationBeat::beat() {
  const bool next = firstBeatDone_ ? !value_ : true;
  firstBeatDone_ = true;
  if (next != value_) {
    value_ = next;
    emit valueChanged();
  }
  // Each wait is measured from the clock again, so the beat stays on the wall clock's multiples;
  // a timer that fired a little early waits for the multiple after the next.
  qint64 delay = delayUntilNextBeat(clock_());
  if (delay < kPeriodMs / 2) delay += kPeriodMs;
  timer_.start(int(delay));
}

}  // namespace morvik

#include "moc_alternation_beat.cpp"
