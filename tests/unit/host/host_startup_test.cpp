/*
 * Runs the whole host startup against a scripted platform and compares the calls it records. The
 * script decides what the system answers: whether the lock is free, which windows are found,
 * whether the exam marker exists. From these answers runHost() takes one of three ways: handing
 * over to a running instance, a normal window, or a locked-down exam window. The order of the
 * calls is part of what is checked, because setup and teardown depend on it.
 */
#include "startup/host_startup.h"
#include "recording_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace host;
using namespace host::test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// Any value but 0 will do, since a search that finds nothing answers 0.
constexpr WindowRef kRunning = 5;

// The searches are answered in order from the queue, and once it is empty a search finds nothing:
// the last case has no entries and still records two searches that give 0.
struct SecondLaunchCase {
  const char* name;
  std::deque<WindowRef> searches;
  ShowState state;
  int exitCode;
  std::vector<std::string> calls;
  // GoogleTest prints a failing parameter through this function, so the case appears by its name.
  friend void PrintTo(const SecondLaunchCase& c, std::ostream* os) { *os << c.name; }
};

class SecondLaunch : public ::testing::TestWithParam<SecondLaunchCase> {};

TEST_P(SecondLaunch, HandsOverToTheRunningInstance) {
  PlatformScript script;
  // A lock held elsewhere is what sends runHost() down the hand-over path.
  script.lockClaimed = false;
  script.searchResults = GetParam().searches;
  script.showState = GetParam().state;
  RecordingPlatform platform(script);

  EXPECT_EQ(runHost(platform), GetParam().exitCode);
  EXPECT_EQ(platform.calls, GetParam().calls);
}

// A window found by the first search gets the link, and the show command follows its state: 9 for
// minimised, 3 for maximised, 1 for normal. A window found only after the app id is set gets no
// link and command 1 even when minimised, and the launch ends with 1. With no window found it also
// ends with 1 and opens none of its own.
INSTANTIATE_TEST_SUITE_P(
    ExitCodes, SecondLaunch,
    ::testing::Values(SecondLaunchCase{"minimised_is_restored",
                                       {kRunning},
                                       ShowState::Minimized,
                                       0,
                                       {"lock held elsewhere", "find window: 5", "forward link to 5",
                                        "show 5 command 9", "bring to top 5", "foreground 5"}},
                      SecondLaunchCase{"maximised_stays_maximised",
                                       {kRunning},
                                       ShowState::Maximized,
                                       0,
                                       {"lock held elsewhere", "find window: 5", "forward link to 5",
                                        "show 5 command 3", "bring to top 5", "foreground 5"}},
                      SecondLaunchCase{"normal_is_shown_normally",
                                       {kRunning},
                                       ShowState::Normal,
                                       0,
                                       {"lock held elsewhere", "find window: 5", "forward link to 5",
                                        "show 5 command 1", "bring to top 5", "foreground 5"}},
                      SecondLaunchCase{"found_after_app_id_gets_no_link",
                                       {0, kRunning},
                                       ShowState::Minimized,
                                       1,
                                       {"lock held elsewhere", "find window: 0", "set app id", "find window: 5",
                                        "show 5 command 1", "foreground 5"}},
                      SecondLaunchCase{"exam_instance_is_not_found_and_no_second_starts",
                                       {},
                                       ShowState::Normal,
                                       1,
                                       {"lock held elsewhere", "find window: 0", "set app id", "find window: 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostStartup, NormalModeRunsTheWindowAndTearsDownInOrder) {
  RecordingPlatform platform;

  EXPECT_EQ(runHost(platform), kExitOk);
  // ElementsAre allows no extra call and no other order. COM is released after the message loop
  // but before the window is destroyed.
  EXPECT_THAT(platform.calls, ElementsAre("lock claimed", "set app id", "stdout: C:\\Users\\kim\\AppData\\Roaming\n",
                                          "stat marker", "stdout: The Path is invalid!\n", "frame flags 1",
                                          "attach console", "COM init", "open Morvik at 10,10 size 1280x720",
                                          "quit when closed", "message loop", "COM uninit", "destroy window"));
  EXPECT_EQ(platform.bundle.appLibrary, "data\\app.so");
  EXPECT_EQ(platform.bundle.icuDataFile, "data\\icudtl.dat");
  EXPECT_TRUE(platform.bundle.entryPointName.empty());
}

TEST(HostStartup, ExamModeLocksDownAndUndoesAfterTheLoop) {
  PlatformScript script;
  script.markerKind = FileKind::File;
  // Screen and display mode differ on purpose, to show which is used where: the window opens at
  // 1366x768, while the topmost placement and the full-screen mode take 2732x1536 from the
  // display.
  script.screen = {1366, 768};
  script.display = {2732, 1536, 32, 75};
  RecordingPlatform platform(script);

  EXPECT_EQ(runHost(platform), kExitOk);
  // The four hooks go in before the window opens and come out after the loop, in the order they
  // were installed, with the taskbar shown again just before.
  EXPECT_THAT(
      platform.calls,
      ElementsAre("lock claimed", "set app id", "stdout: C:\\Users\\kim\\AppData\\Roaming\n", "stat marker",
                  "attach console", "install BlockWindowsKeyHook", "install BlockTabKeyHook", "install BlockAltKeyHook",
                  "install BlockF4KeyHook", "COM init", "open doskel at 0,0 size 1366x768", "quit when closed",
                  "clear overlapped style", "show 77 command 3", "frame changed", "read display mode",
                  "ex style app window topmost", "style popup visible", "place topmost 2732x1536",
                  "full-screen mode 2732x1536 32bpp 75Hz", "message loop", "COM uninit", "show taskbar",
                  "remove BlockWindowsKeyHook", "remove BlockTabKeyHook", "remove BlockAltKeyHook",
                  "remove BlockF4KeyHook", "destroy window"));
}

// When the window cannot be opened, startup goes to its destruction without entering the loop, and
// the undo steps that follow the loop are not reached. This holds with and without the exam
// marker.
TEST(HostStartup, FailingWindowEndsWithOneAndKeepsTheHooks) {
  for (FileKind marker : {FileKind::Missing, FileKind::File}) {
    PlatformScript script;
    script.markerKind = marker;
    script.openSucceeds = false;
    RecordingPlatform platform(script);

    EXPECT_EQ(runHost(platform), kExitFailure);
    EXPECT_EQ(platform.calls.back(), "destroy window");
    EXPECT_THAT(platform.calls, Not(Contains("message loop")));
    EXPECT_THAT(platform.calls, Not(Contains("remove BlockTabKeyHook")));
  }
}

TEST(HostStartup, DebugConsoleOpensOnlyWithoutParentConsoleAndWithDebugger) {
  struct Case {
    bool parent;
    bool debugger;
    bool opens;
  };
  // The three rows are: a parent console wins even with a debugger, neither gives no console, and
  // a debugger alone opens exactly one.
  for (Case c : {Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
    PlatformScript script;
    script.attachConsole = c.parent;
    script.debugger = c.debugger;
    RecordingPlatform platform(script);
    runHost(platform);
    EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "open debug console"), c.opens ? 1 : 0);
  }
}

// The mode is read off the opened window: its title and size differ between normal and exam mode.
// Without an app data folder the marker is not even looked for, so the first case stays normal
// although the script would report a file.
TEST(ExamMarker, OnlyAnExistingFileSwitchesExamModeOn) {
  struct Case {
    std::optional<std::string> appData;
    FileKind kind;
    const char* window;
  };
  for (const Case& c : {Case{std::nullopt, FileKind::File, "open Morvik at 10,10 size 1280x720"},
                        Case{"C:\\data", FileKind::Directory, "open Morvik at 10,10 size 1280x720"},
                        Case{"C:\\data", FileKind::Missing, "open Morvik at 10,10 size 1280x720"},
                        Case{"C:\\data", FileKind::File, "open doskel at 0,0 size 1920x1080"}}) {
    PlatformScript script;
    script.appData = c.appData;
    script.markerKind = c.kind;
    RecordingPlatform platform(script);
    runHost(platform);
    EXPECT_THAT(platform.calls, Contains(c.window));
    if (!c.appData) {
      EXPECT_THAT(platform.calls, Not(Contains("stat marker")));
    } else {
      EXPECT_EQ(platform.testedPath, *c.appData + "\\Morvik\\Morvik\\exam");
    }
  }
}

// The folder has 3 + 250 = 253 characters and the marker adds 19, which makes 272. The last 13 are
// cut, so the tested path ends in "\Morvi" and startup goes on with it.
TEST(ExamMarker, LongPathIsCutToTheBuffer) {
  PlatformScript script;
  script.appData = "C:\\" + std::string(250, 'x');
  RecordingPlatform platform(script);
  runHost(platform);
  ASSERT_EQ(platform.testedPath.size(), 259u);
  EXPECT_EQ(platform.testedPath, (*script.appData + "\\Morvik\\Morvik\\exam").substr(0, 259));
}

// An argument that cannot be converted becomes an empty string instead of being left out, so those
// after it keep their positions: "Grüß" stays third.
TEST(EngineArguments, ProgramPathIsDroppedAndBadElementsStayEmpty) {
  struct Case {
    std::optional<std::vector<std::u16string>> commandLine;
    std::vector<std::string> arguments;
  };
  const std::u16string lonelySurrogate(1, char16_t(0xD800));
  for (const Case& c : {Case{std::nullopt, {}}, Case{std::vector<std::u16string>{u"Morvik.exe"}, {}},
                        Case{std::vector<std::u16string>{u"Morvik.exe", u"nuvra://q/1", lonelySurrogate, u"Grüß"},
                             {"nuvra://q/1", "", "Grüß"}}}) {
    PlatformScript script;
    script.commandLine = c.commandLine;
    RecordingPlatform platform(script);
    runHost(platform);
    EXPECT_EQ(platform.bundle.entryPointArguments, c.arguments);
  }
}

}  // namespace
