#pragma once
// Plays one emitter for a fixed time. The two process-wide controllers belong to the emitters in
// the lower corners of every page.

#include "confetti.h"

#include <QObject>
#include <QTimer>

namespace morvik {

class ConfettiController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

 public:
  explicit ConfettiController(std::chrono::milliseconds duration = kConfettiDuration, QObject* parent = nullptr);

  bool playing() const { return playing_; }
  // Plays from now for the duration, also when it was playing already.
  Q_INVOKABLE void play();
  Q_INVOKABLE void stop();

 signals:
  void playingChanged();

 private:
  void setPlaying(bool playing);

  QTimer timer_;
  bool playing_ = false;
};

ConfettiController& confettiControllerLeft();
ConfettiController& confettiControllerRight();
// One burst of a second from each lower corner.
void playConfetti();

}  // namespace morvik
