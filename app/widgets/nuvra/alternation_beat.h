#pragma once
// The common 500 ms beat of alternating pictures: true at the next multiple of 500 ms on the
// process's steady clock, then flipped every 500 ms, so that every watcher changes at the same
// instants.

#include <QObject>
#include <QTimer>

#include <functional>

namespace morvik {

class AlternationBeat : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool value READ value NOTIFY valueChanged)

 public:
  static constexpr qint64 kPeriodMs = 500;
  using Clock = std::function<qint64()>;  // milliseconds on a steady clock

  explicit AlternationBeat(Clock clock = systemClock, QObject* parent = nullptr);

  // The process's beat; it starts with its first watcher.
  static AlternationBeat& instance();
  static qint64 systemClock();
  static qint64 delayUntilNextBeat(qint64 nowMs) { return (kPeriodMs - nowMs % kPeriodMs) % kPeriodMs; }

  // Before its first beat the value counts as true.
  bool value() const { return value_; }
  bool started() const { return started_; }
  void start();
  // The wait before the next beat, as last scheduled.
  int scheduledDelayMs() const { return timer_.interval(); }

 signals:
  void valueChanged();

 private:
  void beat();

  Clock clock_;
  QTimer timer_;
  bool started_ = false;
  bool firstBeatDone_ = false;
  bool value_ = true;
};

}  // namespace morvik
