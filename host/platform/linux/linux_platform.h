#pragma once
// The platform on Linux: Qt for windows, screens and files, the instance channel for the
// single-instance rule, the exam key filter and the X11 keyboard and pointer grab with the
// other screens covered for the lock-down (ExamScreenLock).

#include "exam_key_filter.h"
#include "instance_channel.h"
#include "platform/platform.h"

class QQuickWindow;

class LinuxPlatform : public host::Platform {
 public:
  LinuxPlatform();
  ~LinuxPlatform() override;

  bool claimInstanceLock() override;
  host::WindowRef findHostWindow() override;
  void forwardAppLink(host::WindowRef window) override;
  host::ShowState showState(host::WindowRef window) override;
  void show(host::WindowRef window, host::ShowCommand command) override;
  void bringToTop(host::WindowRef window) override;
  void setForeground(host::WindowRef window) override;
  void setAppUserModelId(std::u16string_view id) override;

  std::optional<std::string> appDataFolder() override;
  char pathSeparator() const override { return '/'; }
  std::size_t pathBufferSize() const override;
  host::FileKind fileKind(const std::string& path) override;
  void writeStdout(std::string_view text) override;

  bool attachParentConsole() override { return true; }  // a terminal's output is already there
  bool debuggerAttached() override { return false; }
  void openDebugConsole() override {}
  void initializeCom() override {}
  void uninitializeCom() override {}

  void configureWindowFrame(unsigned flags) override;
  std::optional<std::vector<std::u16string>> splitCommandLine() override;
  std::unique_ptr<host::HostWindow> createHostWindow(const host::EngineBundle& bundle) override;
  host::Size primaryScreenSize() override;
  int runMessageLoop() override;

  void installKeyHook(host::KeyHook hook) override;
  void removeKeyHook(host::KeyHook hook) override;
  void clearOverlappedStyle(host::WindowRef window) override;
  void applyFrameChange(host::WindowRef) override {}  // flag changes take effect at once
  host::DisplayMode readDisplayMode(host::WindowRef window) override;
  void setExamExtendedStyle(host::WindowRef window) override;
  void setExamStyle(host::WindowRef window) override;
  void placeTopmost(host::WindowRef window, host::Size size) override;
  void applyFullScreenMode(const host::DisplayMode& mode) override;
  void showTaskbar() override {}  // the lock-down leaves the desktop's panels alone

 private:
  // The instance found by the search; every other window reference is one of ours.
  static constexpr host::WindowRef kRunningInstance = 1;
  static QQuickWindow* own(host::WindowRef window);
  void showOwn(QQuickWindow* window, host::ShowCommand command);

  InstanceChannel instance_;
  ExamKeyFilter keyFilter_;
  QQuickWindow* lockedWindow_ = nullptr;
};
