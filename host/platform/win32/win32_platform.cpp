/*
 * Carries out the host's platform calls with Win32 functions. Callers hold windows as WindowRef,
 * which hwnd turns back into an HWND at each use. The object keeps the engine factory for
 * createHostWindow, and the lock handle from claimInstanceLock until its destructor. Exam mode is
 * offered as separate steps for style, frame, placement and display mode, and their order is left
 * to the caller.
 */
#include "win32_platform.h"

#include "frame_flags.h"
#include "host_window.h"
#include "startup/host_constants.h"
#include "startup/launch_link.h"

#include <objbase.h>
#include <shellapi.h>
#include <shobjidl.h>
#include <sys/stat.h>

#include <cstdio>
#include <iostream>

namespace host::win32 {

namespace {

// The Local prefix limits the name to one logon session, so two users signed in at once can each
// run the host.
constexpr wchar_t kInstanceLockName[] = L"Local\\Morvik.SingleInstance";

HWND hwnd(WindowRef window) { return reinterpret_cast<HWND>(window); }

std::wstring wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// The link this process was launched with: its first argument that is one.
std::u16string launchLink() {
  const std::optional<std::vector<std::u16string>> arguments = splitCommandLine(GetCommandLineW());
  if (!arguments) return {};
  // Starts at 1 because entry 0 is the program itself.
  for (std::size_t i = 1; i < arguments->size(); ++i)
    if (isLaunchLink((*arguments)[i])) return (*arguments)[i];
  return {};
}

}  // namespace

std::optional<std::vector<std::u16string>> splitCommandLine(const wchar_t* commandLine) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
  if (!arguments) return std::nullopt;
  std::vector<std::u16string> split;
  for (int i = 0; i < count; ++i) {
    const std::wstring_view argument(arguments[i]);
    split.emplace_back(argument.begin(), argument.end());
  }
  // The array and its strings are one block, so a single LocalFree releases them, after the texts
  // have been copied.
  LocalFree(arguments);
  return split;
}

DEVMODEW fullScreenDisplayMode(const DisplayMode& mode) {
  DEVMODEW record{};
  // Windows reads dmSize to learn which form of the structure it was given.
  record.dmSize = sizeof record;
  record.dmDriverExtra = 0;
  record.dmPelsWidth = DWORD(mode.width);
  record.dmPelsHeight = DWORD(mode.height);
  record.dmBitsPerPel = DWORD(mode.bitsPerPixel);
  record.dmDisplayFrequency = DWORD(mode.frequency);
  record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
  return record;
}

Win32Platform::Win32Platform(EngineViewFactory engineFactory) : engineFactory_(std::move(engineFactory)) {}

Win32Platform::~Win32Platform() {
  if (instanceLock_) CloseHandle(instanceLock_);
}

bool Win32Platform::claimInstanceLock() {
  // FALSE leaves the mutex unowned: the lock is the name's existence, not ownership. Windows
  // closes the handle when the process ends, so a crash frees the name too.
  HANDLE lock = CreateMutexW(nullptr, FALSE, kInstanceLockName);
  if (!lock) return false;
  // CreateMutexW returns a valid handle for an existing mutex as well, and just the last error
  // tells the cases apart, so it must be read before another call changes it. The surplus handle
  // is closed, or it would keep the name taken after the first process has gone.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(lock);
    return false;
  }
  instanceLock_ = lock;
  return true;
}

WindowRef Win32Platform::findHostWindow() {
  return reinterpret_cast<WindowRef>(FindWindowW(wide(kHostWindowClass).c_str(), wide(kSearchedTitle).c_str()));
}

void Win32Platform::forwardAppLink(WindowRef window) {
  const std::u16string link = launchLink();
  if (link.empty()) return;
  COPYDATASTRUCT data{};
  data.dwData = kAppLinkCopyData;
  // In bytes and without a closing null, so the receiver must take the length from here: 19
  // characters give 38.
  data.cbData = DWORD(link.size() * sizeof(char16_t));
  data.lpData = const_cast<char16_t*>(link.data());
  DWORD_PTR result = 0;
  // Sent rather than posted, because the link's memory lasts only as long as this call. The limit
  // of 5000 ms keeps an unresponsive window from holding up this process.
  SendMessageTimeoutW(hwnd(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 5000, &result);
}

ShowState Win32Platform::showState(WindowRef window) {
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement needs the length filled in. If the call fails, showCmd stays 0 and the
  // state reads as Normal.
  placement.length = sizeof placement;
  GetWindowPlacement(hwnd(window), &placement);
  if (placement.showCmd == SW_SHOWMINIMIZED) return ShowState::Minimized;
  if (placement.showCmd == SW_SHOWMAXIMIZED) return ShowState::Maximized;
  return ShowState::Normal;
}

// The cast relies on ShowCommand having the same numbers as the SW_ constants.
void Win32Platform::show(WindowRef window, ShowCommand command) { ShowWindow(hwnd(window), static_cast<int>(command)); }

void Win32Platform::bringToTop(WindowRef window) {
  // The two NO flags make Windows ignore the zeros for position and size.
  SetWindowPos(hwnd(window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void Win32Platform::setForeground(WindowRef window) { SetForegroundWindow(hwnd(window)); }

void Win32Platform::setAppUserModelId(std::u16string_view id) {
  SetCurrentProcessExplicitAppUserModelID(wide(id).c_str());
}

std::optional<std::string> Win32Platform::appDataFolder() {
  const DWORD needed = GetEnvironmentVariableA("appdata", nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::string value(needed, '\0');
  // The first call counts the closing null and this one does not: a folder of 10 characters gives
  // 11, then 10. A length of at least needed means the value grew in between, and an empty
  // variable gives 0; both count as none.
  const DWORD length = GetEnvironmentVariableA("appdata", value.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  value.resize(length);
  return value;
}

FileKind Win32Platform::fileKind(const std::string& path) {
  struct _stat status {};
  // A path that cannot be examined for another reason also counts as Missing.
  if (_stat(path.c_str(), &status) != 0) return FileKind::Missing;
  return (status.st_mode & _S_IFDIR) ? FileKind::Directory : FileKind::File;
}

void Win32Platform::writeStdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

bool Win32Platform::attachParentConsole() { return AttachConsole(ATTACH_PARENT_PROCESS); }

bool Win32Platform::debuggerAttached() { return IsDebuggerPresent(); }

void Win32Platform::openDebugConsole() {
  // Fails when the process already has a console, and the streams then stay as they are.
  if (!AllocConsole()) return;
  FILE* stream = nullptr;
  if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
  if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
  std::ios::sync_with_stdio();
}

void Win32Platform::initializeCom() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

void Win32Platform::uninitializeCom() { CoUninitialize(); }

void Win32Platform::configureWindowFrame(unsigned flags) { windowFrameFlags() = flags; }

std::optional<std::vector<std::u16string>> Win32Platform::splitCommandLine() {
  // The prefix selects the free function; without it the name would find this member, which takes
  // no argument.
  return win32::splitCommandLine(GetCommandLineW());
}

// The return type is the host's general window interface; the object made is this namespace's own
// HostWindow.
std::unique_ptr<host::HostWindow> Win32Platform::createHostWindow(const EngineBundle& bundle) {
  return std::make_unique<HostWindow>(bundle, engineFactory_);
}

Size Win32Platform::primaryScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

int Win32Platform::runMessageLoop() {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on an error. Comparing with 0 ends the loop for both,
  // where a plain truth test would go on after -1.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After WM_QUIT this is the code given to PostQuitMessage.
  return int(message.wParam);
}

void Win32Platform::clearOverlappedStyle(WindowRef window) {
  // Removes the caption, border and button bits and keeps the others, such as WS_VISIBLE.
  SetWindowLongPtrW(hwnd(window), GWL_STYLE, GetWindowLongPtrW(hwnd(window), GWL_STYLE) & ~WS_OVERLAPPEDWINDOW);
}

// Windows caches the frame, so a changed style takes effect on it only after a call with
// SWP_FRAMECHANGED.
void Win32Platform::applyFrameChange(WindowRef window) {
  SetWindowPos(hwnd(window), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

DisplayMode Win32Platform::readDisplayMode(WindowRef window) {
  HDC context = GetDC(hwnd(window));
  // The DESKTOP values are physical pixels even when Windows scales the process: at 200 percent
  // they can give 3840 where HORZRES gives 1920.
  const DisplayMode mode{GetDeviceCaps(context, DESKTOPHORZRES), GetDeviceCaps(context, DESKTOPVERTRES),
                         GetDeviceCaps(context, BITSPIXEL), GetDeviceCaps(context, VREFRESH)};
  ReleaseDC(hwnd(window), context);
  return mode;
}

void Win32Platform::setExamExtendedStyle(WindowRef window) {
  SetWindowLongPtrW(hwnd(window), GWL_EXSTYLE, WS_EX_APPWINDOW | WS_EX_TOPMOST);
}

void Win32Platform::setExamStyle(WindowRef window) {
  // Replaces the whole style, so WS_VISIBLE has to be named again to stay set.
  SetWindowLongPtrW(hwnd(window), GWL_STYLE, WS_POPUP | WS_VISIBLE);
}

void Win32Platform::placeTopmost(WindowRef window, Size size) {
  // Setting WS_EX_TOPMOST as a style does not reorder the windows; HWND_TOPMOST does.
  SetWindowPos(hwnd(window), HWND_TOPMOST, 0, 0, size.width, size.height, SWP_SHOWWINDOW);
}

void Win32Platform::applyFullScreenMode(const DisplayMode& mode) {
  DEVMODEW record = fullScreenDisplayMode(mode);
  // CDS_FULLSCREEN makes the mode temporary, so it is not saved as the user's setting.
  ChangeDisplaySettingsW(&record, CDS_FULLSCREEN);
}

void Win32Platform::showTaskbar() {
  // This is the class name of the taskbar's window. When none is found, for instance while
  // Explorer is not running, nothing happens.
  if (HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr)) ShowWindow(taskbar, SW_SHOW);
}

}  // namespace host::win32
