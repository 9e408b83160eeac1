#pragma once
// Keeps asking for the exam window's keyboard and pointer grab until it holds. The X server
// grants a grab only to a window on screen, and a still page draws no frame to try again on, so
// the grab is retried on a timer rather than on drawing. A grab that is still refused when the
// deadline has passed since the window came on screen (another program holds the keyboard or
// the pointer) is given up: the lock-down cannot be had.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class InputGrabRetry : public QObject {
 public:
  // `grab` asks once and says whether the grab is now held; `givenUp` runs once at the deadline.
  InputGrabRetry(std::function<bool()> grab, std::chrono::milliseconds interval, std::chrono::milliseconds deadline,
                 std::function<void()> givenUp, QObject* parent = nullptr);

  // The window is on screen: asks at once, then on every tick until a grab holds.
  void start();
  // The window left the screen, and its grab with it; the next start() asks again.
  void lost();
  bool held() const { return held_; }

 private:
  void attempt();

  std::function<bool()> grab_;
  std::function<void()> givenUp_;
  QTimer timer_;
  QTimer deadline_;
  bool held_ = false;
  bool gaveUp_ = false;
};
