#pragma once
// The exam window's hold on the desktop under X11: the keyboard and the pointer grabbed for it
// (the pointer kept inside it, so no other screen can be reached), and every other screen
// covered by a black window above the others. Where that cannot be had (a platform other than
// X11, as Wayland, or a grab still refused after some seconds) it is refused, nothing of it
// stays held, and the window-frame kit tells the app, which then refuses exam mode.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

class InputGrabRetry;
class QQuickWindow;
class QWindow;

class ExamScreenLock : public QObject {
 public:
  static constexpr std::chrono::milliseconds kRetryInterval{250};
  static constexpr std::chrono::milliseconds kGrabDeadline{8000};

  explicit ExamScreenLock(QQuickWindow* window);
  ~ExamScreenLock() override;

 private:
  bool grab();
  void refuse(const char* why);
  void coverOtherScreens();

  QPointer<QQuickWindow> window_;
  InputGrabRetry* retry_ = nullptr;
  std::vector<std::unique_ptr<QWindow>> covers_;
};
