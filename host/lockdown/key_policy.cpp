/*
 * Decides whether an exam hook swallows a key event: the hook code must not be negative, the
 * message must be a key-down, and the key must be one the hook names.
 */
#include "key_policy.h"

namespace host {

namespace {

bool isKeyDown(std::uintptr_t message) { return message == kMessageKeyDown || message == kMessageSysKeyDown; }

bool swallowsKey(KeyHook hook, const KeyEvent& event) {
  const std::uint32_t key = event.virtualKey;
  switch (hook) {
    case KeyHook::BlockWindowsKey:
      return key == vk::kLeftWindows || key == vk::kRightWindows || (key == vk::kEscape && event.controlHeld);
    case KeyHook::BlockTabKey:
      return key == vk::kTab;
    case KeyHook::BlockAltKey:
      return key == vk::kAlt || (key == vk::kEscape && event.altHeld);
    case KeyHook::BlockF4Key:
      return key == vk::kF4;
  }
  return false;
}

}  // namespace

bool hookSwallows(KeyHook hook, const KeyEvent& event) {
  return event.hookCode >= 0 && isKeyDown(event.message) && swallowsKey(hook, event);
}

bool examPolicySwallows(const KeyEvent& event) {
  // Esc with Ctrl held stops at the first hook; Esc alone matches none and passes.
  for (KeyHook hook : kKeyHooks) {
    if (hookSwallows(hook, event)) return true;
  }
  return false;
}

}  // namespace host
