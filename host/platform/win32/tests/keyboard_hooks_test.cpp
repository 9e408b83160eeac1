/*
 * Sends key strokes through the real hook chain and checks which of them reach an observer behind
 * the exam hooks. The observer adds what it gets to the shared list in seen(), which sawDown and
 * sawUp search; the list is cleared before each batch. The last case calls toKeyEvent directly,
 * with no hook installed.
 */
#include "keyboard_hooks.h"
#include "test_runner.h"

#include <vector>

using namespace host;

namespace {

struct Seen {
  DWORD key;
  bool down;
};

std::vector<Seen>& seen() {
  static std::vector<Seen> events;
  return events;
}

// Installed before the exam hooks, so it runs after them and sees only what they pass on.
LRESULT CALLBACK observer(int code, WPARAM message, LPARAM lparam) {
  // Windows requires a negative code to be passed on without handling the event.
  if (code >= 0) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    // With Alt held, a key-down arrives as WM_SYSKEYDOWN, so both messages count as down.
    seen().push_back({key->vkCode, message == WM_KEYDOWN || message == WM_SYSKEYDOWN});
  }
  return CallNextHookEx(nullptr, code, message, lparam);
}

// Low-level hooks are called on the thread that installed them, while it fetches messages. Without
// this loop neither the observer nor the exam hooks would run.
void pumpMessages() {
  const DWORD end = GetTickCount() + 300;
  MSG message;
  while (GetTickCount() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(5);
  }
}

void sendKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    // Copied before the flag is set, so each key goes down and up before the next one; Alt is no
    // longer held when A is sent.
    INPUT up = down;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(down);
    inputs.push_back(up);
  }
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  pumpMessages();
}

bool sawDown(DWORD key) {
  for (const Seen& event : seen())
    if (event.key == key && event.down) return true;
  return false;
}

bool sawUp(DWORD key) {
  for (const Seen& event : seen())
    if (event.key == key && !event.down) return true;
  return false;
}

}  // namespace

TEST_CASE("the exam hooks swallow Tab, F4 and the Windows keys, and pass key-ups and the Alt keys") {
  HHOOK watch = SetWindowsHookExW(WH_KEYBOARD_LL, observer, nullptr, 0);
  CHECK(watch != nullptr);
  win32::KeyboardHooks hooks;
  for (KeyHook hook : kKeyHooks) hooks.install(hook);

  seen().clear();
  sendKeys({VK_TAB, VK_F4, VK_LWIN, VK_RWIN, VK_LMENU, VK_RMENU, 'A', VK_ESCAPE});
  for (DWORD swallowed : {VK_TAB, VK_F4, VK_LWIN, VK_RWIN}) {
    CHECK(!sawDown(swallowed));
    CHECK(sawUp(swallowed));
  }
  for (DWORD passing : {DWORD(VK_LMENU), DWORD(VK_RMENU), DWORD('A'), DWORD(VK_ESCAPE)}) CHECK(sawDown(passing));

  for (KeyHook hook : kKeyHooks) hooks.remove(hook);
  seen().clear();
  sendKeys({VK_TAB});
  CHECK(sawDown(VK_TAB));
  UnhookWindowsHookEx(watch);
}

TEST_CASE("a hook event reads the Alt flag into the key policy") {
  KBDLLHOOKSTRUCT key{};
  key.vkCode = VK_ESCAPE;
  key.flags = LLKHF_ALTDOWN;
  const KeyEvent event = win32::toKeyEvent(0, WM_SYSKEYDOWN, key);
  CHECK(event.altHeld);
  CHECK(examPolicySwallows(event));
  // The same key without the Alt flag must pass, so Alt+Escape is swallowed and plain Escape is
  // not.
  key.flags = 0;
  CHECK(!examPolicySwallows(win32::toKeyEvent(0, WM_KEYDOWN, key)));
}
