#pragma once
// The native half of the window-frame kit: start-up flags, the first-frame readiness and the
// window operations behind the exported WindowFrameApi table.

#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <vector>

class WindowFrameKit {
 public:
  static WindowFrameKit& instance();

  void configure(unsigned flags) { flags_ = flags; }
  unsigned flags() const { return flags_; }
  bool holdsHidden() const;

  void attach(QQuickWindow* window);
  // The view has its content: shows the window unless it is held hidden and runs the ready
  // callbacks once the first frame is drawn.
  void viewReady();
  bool isReady() const { return ready_; }
  void whenReady(std::function<void()> callback);

  // A locked window keeps its full-screen geometry: size, position and restore are ignored.
  void setLocked(bool locked) { locked_ = locked; }

  // The exam lock-down of keyboard and pointer: a WINDOW_FRAME_LOCK_* value.
  int lockDownState() const { return lockDown_; }
  void setLockDownState(int state);
  // Runs the callback once the lock-down is held or refused, or at once when it is not pending.
  void whenLockDownDecided(std::function<void()> callback);

  void show();
  void hide();
  void minimize();
  void maximize();
  void restore();
  void close();
  bool isMaximized() const;
  bool isVisible() const;
  void setSize(int width, int height);
  void setMinimumSize(int width, int height);
  void setPosition(int x, int y);
  void center();
  void startDrag();

 private:
  void markReady();

  QPointer<QQuickWindow> window_;
  unsigned flags_ = 0;
  bool ready_ = false;
  bool locked_ = false;
  int lockDown_ = 0;
  std::vector<std::function<void()>> readyCallbacks_;
  std::vector<std::function<void()>> lockDownCallbacks_;
};
