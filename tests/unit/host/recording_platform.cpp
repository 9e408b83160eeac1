/*
 * Turns the host's platform calls into an ordered text log that a test can compare line by line,
 * and takes the answers from the test's script. The window it creates writes to the same log, so
 * window and platform steps form one sequence, down to the window's destruction. Some queries,
 * such as showState, appDataFolder and primaryScreenSize, answer without leaving a line.
 */
#include "recording_platform.h"

#include "startup/command_line.h"

namespace host::test {

namespace {

// Handle of the window made here. A line such as "foreground 77" then means the host's own window
// and not one found by a search, as long as the script uses other numbers.
constexpr WindowRef kOwnWindow = 77;

std::string name(KeyHook hook) {
  switch (hook) {
    case KeyHook::BlockWindowsKey:
      return "BlockWindowsKeyHook";
    case KeyHook::BlockTabKey:
      return "BlockTabKeyHook";
    case KeyHook::BlockAltKey:
      return "BlockAltKeyHook";
    case KeyHook::BlockF4Key:
      return "BlockF4KeyHook";
  }
  // Reached only by a value that no case names. The switch has no default, so a compiler that
  // checks enum switches can point out a new hook without a text.
  return "?";
}

std::string text(std::u16string_view wide) { return WideToUtf8(wide); }

// Keeps a reference to the platform's log and writes to it even in its destructor, so the platform
// has to outlive the window.
class RecordingWindow : public HostWindow {
 public:
  RecordingWindow(std::vector<std::string>& calls, bool opens) : calls_(calls), opens_(opens) {}
  ~RecordingWindow() override { calls_.push_back("destroy window"); }

  bool open(std::u16string_view title, Point origin, Size size) override {
    // Logged before the scripted result is returned, so a refused opening leaves its line too.
    calls_.push_back("open " + text(title) + " at " + std::to_string(origin.x) + "," + std::to_string(origin.y) +
                     " size " + std::to_string(size.width) + "x" + std::to_string(size.height));
    return opens_;
  }
  void setQuitWhenClosed(bool quit) override { calls_.push_back(quit ? "quit when closed" : "stay when closed"); }
  WindowRef handle() const override { return kOwnWindow; }

 private:
  std::vector<std::string>& calls_;
  bool opens_;
};

}  // namespace

bool RecordingPlatform::claimInstanceLock() {
  calls.push_back(script_.lockClaimed ? "lock claimed" : "lock held elsewhere");
  return script_.lockClaimed;
}

WindowRef RecordingPlatform::findHostWindow() {
  WindowRef found = 0;
  // Each search uses up one scripted result, so a window can turn up late: {0, 0, 5} gives 0, 0, 5
  // and then 0 for every later search. The check comes first because front() on an empty deque is
  // undefined.
  if (!script_.searchResults.empty()) {
    found = script_.searchResults.front();
    script_.searchResults.pop_front();
  }
  calls.push_back("find window: " + std::to_string(found));
  return found;
}

void RecordingPlatform::forwardAppLink(WindowRef window) {
  calls.push_back("forward link to " + std::to_string(window));
}

ShowState RecordingPlatform::showState(WindowRef) { return script_.showState; }

void RecordingPlatform::show(WindowRef window, ShowCommand command) {
  // The command appears as its enumerator's number, so renumbering ShowCommand changes the
  // expected lines.
  calls.push_back("show " + std::to_string(window) + " command " + std::to_string(static_cast<int>(command)));
}

void RecordingPlatform::bringToTop(WindowRef window) { calls.push_back("bring to top " + std::to_string(window)); }

void RecordingPlatform::setForeground(WindowRef window) { calls.push_back("foreground " + std::to_string(window)); }

void RecordingPlatform::setAppUserModelId(std::u16string_view) { calls.push_back("set app id"); }

std::optional<std::string> RecordingPlatform::appDataFolder() { return script_.appData; }

FileKind RecordingPlatform::fileKind(const std::string& path) {
  // The path stays out of the log line and is kept here instead; a second call overwrites it.
  testedPath = path;
  calls.push_back("stat marker");
  return script_.markerKind;
}

void RecordingPlatform::writeStdout(std::string_view text) { calls.push_back("stdout: " + std::string(text)); }

bool RecordingPlatform::attachParentConsole() {
  calls.push_back("attach console");
  return script_.attachConsole;
}

bool RecordingPlatform::debuggerAttached() { return script_.debugger; }

void RecordingPlatform::openDebugConsole() { calls.push_back("open debug console"); }

void RecordingPlatform::initializeCom() { calls.push_back("COM init"); }

void RecordingPlatform::uninitializeCom() { calls.push_back("COM uninit"); }

void RecordingPlatform::configureWindowFrame(unsigned flags) {
  // Written in decimal: the bits 1 and 4 together read "frame flags 5".
  calls.push_back("frame flags " + std::to_string(flags));
}

std::optional<std::vector<std::u16string>> RecordingPlatform::splitCommandLine() { return script_.commandLine; }

std::unique_ptr<HostWindow> RecordingPlatform::createHostWindow(const EngineBundle& engineBundle) {
  // Copied so that a test can inspect it after the host has run. The window is handed out even
  // when the script refuses the opening; the refusal comes later, from open.
  bundle = engineBundle;
  return std::make_unique<RecordingWindow>(calls, script_.openSucceeds);
}

Size RecordingPlatform::primaryScreenSize() { return script_.screen; }

// Returns at once, so the host's code after the loop runs straight away.
int RecordingPlatform::runMessageLoop() {
  calls.push_back("message loop");
  return 0;
}

void RecordingPlatform::installKeyHook(KeyHook hook) { calls.push_back("install " + name(hook)); }

void RecordingPlatform::removeKeyHook(KeyHook hook) { calls.push_back("remove " + name(hook)); }

// The window is left out of this line and of the other style and placement lines, so the log does
// not tell which window they were meant for.
void RecordingPlatform::clearOverlappedStyle(WindowRef) { calls.push_back("clear overlapped style"); }

void RecordingPlatform::applyFrameChange(WindowRef) { calls.push_back("frame changed"); }

DisplayMode RecordingPlatform::readDisplayMode(WindowRef) {
  calls.push_back("read display mode");
  return script_.display;
}

void RecordingPlatform::setExamExtendedStyle(WindowRef) { calls.push_back("ex style app window topmost"); }

void RecordingPlatform::setExamStyle(WindowRef) { calls.push_back("style popup visible"); }

void RecordingPlatform::placeTopmost(WindowRef, Size size) {
  calls.push_back("place topmost " + std::to_string(size.width) + "x" + std::to_string(size.height));
}

void RecordingPlatform::applyFullScreenMode(const DisplayMode& mode) {
  // The script's default display reads "full-screen mode 1920x1080 32bpp 60Hz".
  calls.push_back("full-screen mode " + std::to_string(mode.width) + "x" + std::to_string(mode.height) + " " +
                  std::to_string(mode.bitsPerPixel) + "bpp " + std::to_string(mode.frequency) + "Hz");
}

void RecordingPlatform::showTaskbar() { calls.push_back("show taskbar"); }

}  // namespace host::test
