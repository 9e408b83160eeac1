/*
 * Each KeyHook value gets its own WH_KEYBOARD_LL hook. Windows passes a hook no user data, so the
 * value is built into the procedure as a template argument. That procedure turns the raw event
 * into a KeyEvent, asks hookSwallows, and either ends the event with 1 or hands it to the next
 * hook. The handles sit in an array indexed by the enum value.
 */
#include "keyboard_hooks.h"

namespace host::win32 {

namespace {

template <KeyHook hook>
LRESULT CALLBACK hookProcedure(int code, WPARAM wparam, LPARAM lparam) {
  if (code >= 0 && hookSwallows(hook, toKeyEvent(code, wparam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam)))) {
    return 1;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

HOOKPROC procedure(KeyHook hook) {
  switch (hook) {
    case KeyHook::BlockWindowsKey:
      return &hookProcedure<KeyHook::BlockWindowsKey>;
    case KeyHook::BlockTabKey:
      return &hookProcedure<KeyHook::BlockTabKey>;
    case KeyHook::BlockAltKey:
      return &hookProcedure<KeyHook::BlockAltKey>;
    case KeyHook::BlockF4Key:
      return &hookProcedure<KeyHook::BlockF4Key>;
  }
  return nullptr;
}

}  // namespace

KeyEvent toKeyEvent(int code, WPARAM message, const KBDLLHOOKSTRUCT& key) {
  KeyEvent event;
  event.hookCode = code;
  event.message = message;
  event.virtualKey = key.vkCode;
  event.altHeld = key.flags & LLKHF_ALTDOWN;
  // The hook structure flags Alt but not Ctrl, so Ctrl is asked for separately; the top bit means
  // it is down now.
  event.controlHeld = GetAsyncKeyState(VK_CONTROL) & 0x8000;
  return event;
}

void KeyboardHooks::install(KeyHook hook) {
  handles_[static_cast<int>(hook)] = SetWindowsHookExW(WH_KEYBOARD_LL, procedure(hook), nullptr, 0);
}

void KeyboardHooks::remove(KeyHook hook) {
  HHOOK& handle = handles_[static_cast<int>(hook)];
  if (handle) UnhookWindowsHookEx(handle);
  // Clearing the handle makes a second remove do nothing.
  handle = nullptr;
}

}  // namespace host::win32
