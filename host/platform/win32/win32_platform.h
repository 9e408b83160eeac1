/*
 * Binds the host's start-up to Windows. runHost drives one object through the Platform interface:
 * it claims the instance lock first, then either hands over to the running window or takes the
 * exam or normal path, creates the window and runs the message loop. The object holds what those
 * steps share: the engine view factory, the key hooks and the lock handle.
 */
#pragma once
// The platform on Windows: the Win32 calls behind the host's start-up.

#include "engine_view.h"
#include "keyboard_hooks.h"
#include "platform/platform.h"

#include <windows.h>

namespace host::win32 {

class Win32Platform : public Platform {
 public:
  explicit Win32Platform(EngineViewFactory engineFactory);
  ~Win32Platform() override;

  // A false result means another launch holds the lock; runHost then creates no window of its own.
  bool claimInstanceLock() override;
  WindowRef findHostWindow() override;
  void forwardAppLink(WindowRef window) override;
  ShowState showState(WindowRef window) override;
  void show(WindowRef window, ShowCommand command) override;
  void bringToTop(WindowRef window) override;
  void setForeground(WindowRef window) override;
  void setAppUserModelId(std::u16string_view id) override;

  // With no value, start-up skips the marker test and takes the normal path.
  std::optional<std::string> appDataFolder() override;
  char pathSeparator() const override { return '\\'; }
  // MAX_PATH is 260 and counts the terminating null, so examMarkerPath keeps at most 259
  // characters.
  std::size_t pathBufferSize() const override { return MAX_PATH; }
  FileKind fileKind(const std::string& path) override;
  void writeStdout(std::string_view text) override;

  // When this returns false and a debugger is attached, start-up calls openDebugConsole.
  bool attachParentConsole() override;
  bool debuggerAttached() override;
  void openDebugConsole() override;
  void initializeCom() override;
  void uninitializeCom() override;

  void configureWindowFrame(unsigned flags) override;
  std::optional<std::vector<std::u16string>> splitCommandLine() override;
  std::unique_ptr<host::HostWindow> createHostWindow(const EngineBundle& bundle) override;
  Size primaryScreenSize() override;
  int runMessageLoop() override;

  void installKeyHook(KeyHook hook) override { hooks_.install(hook); }
  void removeKeyHook(KeyHook hook) override { hooks_.remove(hook); }
  void clearOverlappedStyle(WindowRef window) override;
  void applyFrameChange(WindowRef window) override;
  DisplayMode readDisplayMode(WindowRef window) override;
  void setExamExtendedStyle(WindowRef window) override;
  void setExamStyle(WindowRef window) override;
  void placeTopmost(WindowRef window, Size size) override;
  void applyFullScreenMode(const DisplayMode& mode) override;
  void showTaskbar() override;

 private:
  EngineViewFactory engineFactory_;
  KeyboardHooks hooks_;
  HANDLE instanceLock_ = nullptr;
};

// A command line split by the system's rules; none when it cannot be split.
std::optional<std::vector<std::u16string>> splitCommandLine(const wchar_t* commandLine);

// The display-mode record for a full-screen change to the given values.
DEVMODEW fullScreenDisplayMode(const DisplayMode& mode);

}  // namespace host::win32
