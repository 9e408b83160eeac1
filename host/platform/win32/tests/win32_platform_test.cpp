/*
 * Tries the platform functions against the real system: windows, registry, environment, command
 * line and instance lock. The last two cases play two launches inside one process, with one
 * Win32Platform holding the lock while a second is given to runHost. Cases that open a window set
 * the frame flags first.
 */
#include "win32_platform.h"
#include "frame_flags.h"
#include "host_window.h"
#include "lockdown/exam_lock_down.h"
#include "placeholder_engine.h"
#include "startup/command_line.h"
#include "startup/host_constants.h"
#include "startup/host_startup.h"
#include "system_theme.h"
#include "test_runner.h"

namespace host::win32 {

TEST_CASE("the window class's icon is among the program's resources") {
  // Looks in the test program's own module, so the icon must be linked into it as well.
  CHECK(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101)) != nullptr);
}

TEST_CASE("command lines split by the system's rules") {
  CHECK(!splitCommandLine(L"Morvik.exe").value().empty());
  // Two backslashes before a quote stand for one backslash, and the quote still groups, so the
  // second argument becomes a\b c.
  const auto split = splitCommandLine(LR"(C:\Morvik\Morvik.exe "nuvra://q/1" a\\"b c" plain)");
  const std::vector<std::string> arguments = CollectCommandLineArguments(split);
  CHECK_EQ(arguments.size(), 3u);
  // A failed CHECK does not stop the case, so the size is tested again before the indexes are
  // used.
  if (arguments.size() == 3) {
    CHECK_EQ(arguments[0], std::string("nuvra://q/1"));
    CHECK_EQ(arguments[1], std::string("a\\b c"));
    CHECK_EQ(arguments[2], std::string("plain"));
  }
  // The program name does not count as an argument, so nothing is left here.
  CHECK(CollectCommandLineArguments(splitCommandLine(L"Morvik.exe")).empty());
}

TEST_CASE("the exam window is locked frameless, topmost and at the display's size") {
  windowFrameFlags() = kFrameCustom | kFrameHiddenAtStartup;
  Win32Platform platform(&PlaceholderEngine::create);
  HostWindow window(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(window.open(kExamTitle, Point{0, 0}, Size{640, 480}));
  lockDownWindow(platform, window.handle());

  // Handle() gives the HWND for direct Win32 calls, while handle() gives the WindowRef that the
  // platform's methods take.
  const LONG_PTR style = GetWindowLongPtrW(window.Handle(), GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE);
  CHECK((style & WS_POPUP) && (style & WS_VISIBLE));
  CHECK(!(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));
  CHECK((exStyle & WS_EX_TOPMOST) && (exStyle & WS_EX_APPWINDOW));
  RECT frame{};
  GetWindowRect(window.Handle(), &frame);
  // The window was opened at 640 by 480, so a frame of the display's size shows that the lock-down
  // resized it.
  const DisplayMode mode = platform.readDisplayMode(window.handle());
  CHECK_EQ(frame.left, 0);
  CHECK_EQ(frame.top, 0);
  CHECK_EQ(frame.right - frame.left, mode.width);
  CHECK_EQ(frame.bottom - frame.top, mode.height);
}

TEST_CASE("the display-mode record names exactly the four values") {
  const DEVMODEW record = fullScreenDisplayMode({2560, 1440, 32, 144});
  CHECK_EQ(record.dmSize, sizeof(DEVMODEW));
  CHECK_EQ(record.dmDriverExtra, 0);
  CHECK_EQ(record.dmPelsWidth, 2560u);
  CHECK_EQ(record.dmPelsHeight, 1440u);
  CHECK_EQ(record.dmBitsPerPel, 32u);
  CHECK_EQ(record.dmDisplayFrequency, 144u);
  // dmFields tells Windows which members count. An extra bit would make a zeroed member part of
  // the request, and a missing one would drop a value.
  CHECK_EQ(record.dmFields, DWORD(DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY));
}

TEST_CASE("the title bar follows AppsUseLightTheme") {
  const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  for (DWORD value : {DWORD(0), DWORD(1)}) {
    CHECK(RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &value, sizeof value) ==
          ERROR_SUCCESS);
    CHECK(readAppsUseLightTheme() == std::optional<DWORD>(value));
  }
  RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
  // A deleted value must read as none, which keeps a missing setting apart from 0, the dark one.
  CHECK(!readAppsUseLightTheme().has_value());
}

TEST_CASE("the marker is tested as a file under appdata") {
  Win32Platform platform(&PlaceholderEngine::create);
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  std::wstring base = std::wstring(folder) + L"morvik-marker-test";
  CreateDirectoryW(base.c_str(), nullptr);
  // Changes the variable for this process alone, so the platform looks in the temporary folder.
  // Windows ignores case in variable names.
  SetEnvironmentVariableW(L"APPDATA", base.c_str());
  const std::string appData = platform.appDataFolder().value_or("");
  CHECK(!appData.empty());
  CHECK(platform.fileKind(appData + "\\missing") == FileKind::Missing);
  CHECK(platform.fileKind(appData) == FileKind::Directory);
  // A null value deletes the variable.
  SetEnvironmentVariableW(L"APPDATA", nullptr);
  CHECK(!platform.appDataFolder().has_value());
  RemoveDirectoryW(base.c_str());
}

TEST_CASE("a second launch hands its link to the running window and ends with 0") {
  // This process is started with a link argument (see the test's command line).
  windowFrameFlags() = kFrameCustom;
  Win32Platform first(&PlaceholderEngine::create);
  // The lock is the existence of a named object, so the second platform finds it taken even within
  // the same process.
  CHECK(first.claimInstanceLock());
  HostWindow running(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(running.open(kNormalTitle, Point{10, 10}, Size{320, 200}));
  // Minimised so that the placement check below can show that the second launch restored the
  // window.
  ShowWindow(running.Handle(), SW_MINIMIZE);

  Win32Platform second(&PlaceholderEngine::create);
  // The running window belongs to this thread, so the sent link is handled inside the send itself
  // and no message loop is needed.
  CHECK_EQ(runHost(second), kExitOk);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(running.Handle(), &placement);
  CHECK(placement.showCmd != SW_SHOWMINIMIZED);
  auto* engine = static_cast<PlaceholderEngine*>(running.engine());
  CHECK_EQ(engine->links().size(), 1u);
  // front() on an empty vector is undefined, and the failed size check above would not have
  // stopped the case.
  if (!engine->links().empty()) CHECK_EQ(engine->links().front(), std::string("nuvra://question/42"));
}

TEST_CASE("a launch while only an exam window runs ends with 1 and opens nothing") {
  windowFrameFlags() = kFrameCustom | kFrameHiddenAtStartup;
  Win32Platform first(&PlaceholderEngine::create);
  // This needs the lock of the case before to be free again, which its platform's destructor sees
  // to.
  const bool claimed = first.claimInstanceLock();
  HostWindow exam(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(exam.open(kExamTitle, Point{0, 0}, Size{320, 200}));
  const int liveBefore = Win32Window::LiveCount();

  Win32Platform second(&PlaceholderEngine::create);
  CHECK(claimed);
  // The lock is taken and the title search passes over the exam window, so there is nobody to hand
  // over to and the launch fails.
  CHECK_EQ(runHost(second), kExitFailure);
  // Compares counts of live window objects, so a window left open by runHost would show.
  CHECK_EQ(Win32Window::LiveCount(), liveBefore);
}

}  // namespace host::win32
