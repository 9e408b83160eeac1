#pragma once
// The four low-level keyboard hooks of the exam lock-down, for all threads of the desktop.

#include "lockdown/key_policy.h"

#include <windows.h>

namespace host::win32 {

class KeyboardHooks {
 public:
  void install(KeyHook hook);
  void remove(KeyHook hook);

 private:
  HHOOK handles_[kKeyHooks.size()] = {};
};

// What a low-level hook is given, as the key policy reads it.
KeyEvent toKeyEvent(int code, WPARAM message, const KBDLLHOOKSTRUCT& key);

}  // namespace host::win32
