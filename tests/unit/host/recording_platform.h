/*
 * Lets host code run with no real window, console or key hook behind it. A test fills in a
 * PlatformScript, builds a RecordingPlatform from it, runs host code against the Platform
 * interface and then reads calls, testedPath and bundle. The script moves into a private member,
 * so it has to be complete before the platform is built.
 */
#pragma once
// A platform that records every call as one line of text and answers from a script.

#include "platform/platform.h"

#include <deque>
#include <string>
#include <vector>

namespace host::test {

// The defaults describe an undisturbed start: the lock is free, no other window is found and the
// window opens. A test changes only the fields its case is about.
struct PlatformScript {
  bool lockClaimed = true;
  std::deque<WindowRef> searchResults;  // one per search; none left: nothing found
  ShowState showState = ShowState::Normal;
  // Setting nullopt plays a platform that gives no folder, which is not the same as an empty path.
  std::optional<std::string> appData = "C:\\Users\\kim\\AppData\\Roaming";
  // A small value lets a test reach the limit with a short path.
  std::size_t pathBufferSize = 260;
  FileKind markerKind = FileKind::Missing;
  bool attachConsole = true;
  bool debugger = false;
  std::optional<std::vector<std::u16string>> commandLine = std::vector<std::u16string>{u"Morvik.exe"};
  bool openSucceeds = true;
  Size screen{1920, 1080};
  DisplayMode display{1920, 1080, 32, 60};
};

class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(PlatformScript script = {}) : script_(std::move(script)) {}

  // In call order, and also written to by the window from createHostWindow.
  std::vector<std::string> calls;
  std::string testedPath;
  EngineBundle bundle;

  bool claimInstanceLock() override;
  WindowRef findHostWindow() override;
  void forwardAppLink(WindowRef window) override;
  ShowState showState(WindowRef window) override;
  void show(WindowRef window, ShowCommand command) override;
  void bringToTop(WindowRef window) override;
  void setForeground(WindowRef window) override;
  void setAppUserModelId(std::u16string_view id) override;
  std::optional<std::string> appDataFolder() override;
  // A backslash on whatever system the tests run, to match the scripted folder.
  char pathSeparator() const override { return '\\'; }
  std::size_t pathBufferSize() const override { return script_.pathBufferSize; }
  FileKind fileKind(const std::string& path) override;
  void writeStdout(std::string_view text) override;
  bool attachParentConsole() override;
  bool debuggerAttached() override;
  void openDebugConsole() override;
  void initializeCom() override;
  void uninitializeCom() override;
  void configureWindowFrame(unsigned flags) override;
  std::optional<std::vector<std::u16string>> splitCommandLine() override;
  std::unique_ptr<HostWindow> createHostWindow(const EngineBundle& bundle) override;
  Size primaryScreenSize() override;
  int runMessageLoop() override;
  void installKeyHook(KeyHook hook) override;
  void removeKeyHook(KeyHook hook) override;
  void clearOverlappedStyle(WindowRef window) override;
  void applyFrameChange(WindowRef window) override;
  DisplayMode readDisplayMode(WindowRef window) override;
  void setExamExtendedStyle(WindowRef window) override;
  void setExamStyle(WindowRef window) override;
  void placeTopmost(WindowRef window, Size size) override;
  void applyFullScreenMode(const DisplayMode& mode) override;
  void showTaskbar() override;

 private:
  PlatformScript script_;
};

}  // namespace host::test
