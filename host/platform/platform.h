#pragma once
// What the host's start-up needs of the operating system. The start-up is written once over
// this interface; linux/ and win32/ implement it, tests use a recording fake.

#include "engine/engine_bundle.h"
#include "lockdown/key_policy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A top-level window; 0 is none.
using WindowRef = std::uintptr_t;

enum class ShowState { Normal, Minimized, Maximized };

// The system's show commands, with their Windows values.
enum class ShowCommand : int { Normal = 1, Maximize = 3, Show = 5, Restore = 9 };

enum class FileKind { Missing, Directory, File };

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The display values the exam window is locked to, in device pixels.
struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int frequency = 0;
  bool operator==(const DisplayMode&) const = default;
};

// The one top-level window; it hosts the engine's view.
class HostWindow {
 public:
  virtual ~HostWindow() = default;
  // Creates the window (hidden) with the engine's view; false when the window, the engine or
  // the view cannot be created. Origin and size are logical pixels.
  virtual bool open(std::u16string_view title, Point origin, Size size) = 0;
  virtual void setQuitWhenClosed(bool quit) = 0;
  virtual WindowRef handle() const = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Single instance: the per-user lock, claimed before anything else, and the window search
  // (class of the host window, searched title, case ignored).
  virtual bool claimInstanceLock() = 0;
  virtual WindowRef findHostWindow() = 0;
  virtual void forwardAppLink(WindowRef window) = 0;
  virtual ShowState showState(WindowRef window) = 0;
  virtual void show(WindowRef window, ShowCommand command) = 0;
  virtual void bringToTop(WindowRef window) = 0;  // top of the window order, shown, not moved
  virtual void setForeground(WindowRef window) = 0;
  virtual void setAppUserModelId(std::u16string_view id) = 0;

  // The roaming application data folder ("appdata" on Windows); none when not set.
  virtual std::optional<std::string> appDataFolder() = 0;
  virtual char pathSeparator() const = 0;
  virtual std::size_t pathBufferSize() const = 0;
  virtual FileKind fileKind(const std::string& path) = 0;
  virtual void writeStdout(std::string_view text) = 0;

  virtual bool attachParentConsole() = 0;
  virtual bool debuggerAttached() = 0;
  virtual void openDebugConsole() = 0;
  virtual void initializeCom() = 0;
  virtual void uninitializeCom() = 0;

  virtual void configureWindowFrame(unsigned flags) = 0;
  // The process's command line split by the system's rules; none when it cannot be split.
  virtual std::optional<std::vector<std::u16string>> splitCommandLine() = 0;
  virtual std::unique_ptr<HostWindow> createHostWindow(const EngineBundle& bundle) = 0;
  virtual Size primaryScreenSize() = 0;
  // Runs until the quit message; returns its code.
  virtual int runMessageLoop() = 0;

  // Exam lock-down.
  virtual void installKeyHook(KeyHook hook) = 0;
  virtual void removeKeyHook(KeyHook hook) = 0;
  virtual void clearOverlappedStyle(WindowRef window) = 0;
  virtual void applyFrameChange(WindowRef window) = 0;
  virtual DisplayMode readDisplayMode(WindowRef window) = 0;
  virtual void setExamExtendedStyle(WindowRef window) = 0;     // app window, topmost
  virtual void setExamStyle(WindowRef window) = 0;             // pop-up, visible
  virtual void placeTopmost(WindowRef window, Size size) = 0;  // at (0, 0), shown
  virtual void applyFullScreenMode(const DisplayMode& mode) = 0;
  virtual void showTaskbar() = 0;
};

}  // namespace host
