#pragma once
// Keeps asking for the exam window's keyboard grab until it holds. The X server grants a grab
// only to a window on screen, and a still page draws no frame to try again on, so the grab is
// retried on a timer rather than on drawing.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class KeyboardGrabRetry : public QObject {
 public:
  // `grab` asks once and says whether the grab is now held.
  KeyboardGrabRetry(std::function<bool()> grab, std::chrono::milliseconds interval, QObject* parent = nullptr);

  // Asks at once, then on every tick until a grab holds.
  void start();
  // The window left the screen, and its grab with it; the next start() asks again.
  void lost();
  bool held() const { return held_; }

 private:
  void attempt();

  std::function<bool()> grab_;
  QTimer timer_;
  bool held_ = false;
};
