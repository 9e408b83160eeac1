/*
 * Checks which key events the exam lockdown swallows, at two levels. A table sends whole events
 * through examPolicySwallows, the combined answer; the second test then asks hookSwallows about
 * single hooks, so a key caught by the wrong hook shows up even when the combined answer is right.
 * An event is written as hook code, message, virtual key and two flags, which the rows use for Alt
 * and Ctrl.
 */
#include "lockdown/key_policy.h"

#include <gtest/gtest.h>

using namespace host;

TEST(KeyPolicy, SwallowsTheListedKeyDownsOnly) {
  struct Case {
    KeyEvent event;
    bool swallowed;
  };
  // Escape alone passes and is swallowed only with one of the flags set. A negative hook code lets
  // even Tab through, as Windows asks hooks to pass such events on.
  const Case cases[] = {
      {{0, kMessageKeyDown, vk::kTab}, true},
      {{0, kMessageSysKeyDown, vk::kTab, true}, true},  // Alt+Tab
      {{0, kMessageSysKeyDown, vk::kF4, true}, true},   // Alt+F4
      {{0, kMessageKeyDown, vk::kLeftWindows}, true},
      {{0, kMessageKeyDown, vk::kRightWindows}, true},
      {{0, kMessageKeyDown, vk::kAlt}, true},
      {{0, kMessageSysKeyDown, vk::kLeftAlt}, false},
      {{0, kMessageSysKeyDown, vk::kRightAlt}, false},
      {{0, kMessageKeyUp, vk::kTab}, false},
      {{0, kMessageSysKeyUp, vk::kF4}, false},
      {{0, kMessageKeyUp, vk::kLeftWindows}, false},
      {{-1, kMessageKeyDown, vk::kTab}, false},
      {{0, kMessageKeyDown, vk::kEscape}, false},
      {{0, kMessageSysKeyDown, vk::kEscape, true}, true},      // Alt+Esc
      {{0, kMessageKeyDown, vk::kEscape, false, true}, true},  // Ctrl+Esc
      {{0, kMessageKeyDown, 0x11 /* Control */, false, true}, false},
      {{0, kMessageKeyDown, 0x10 /* Shift */}, false},
      {{0, kMessageKeyDown, 'A'}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(examPolicySwallows(c.event), c.swallowed)
        << "key " << c.event.virtualKey << " message " << c.event.message << " code " << c.event.hookCode;
  }
}

TEST(KeyPolicy, EachHookSwallowsItsOwnKeys) {
  const KeyEvent tab{0, kMessageKeyDown, vk::kTab};
  EXPECT_TRUE(hookSwallows(KeyHook::BlockTabKey, tab));
  EXPECT_FALSE(hookSwallows(KeyHook::BlockAltKey, tab));
  EXPECT_FALSE(hookSwallows(KeyHook::BlockF4Key, tab));
  EXPECT_FALSE(hookSwallows(KeyHook::BlockWindowsKey, tab));
  EXPECT_TRUE(hookSwallows(KeyHook::BlockF4Key, {0, kMessageKeyDown, vk::kF4}));
  // Escape is shared between hooks: with Alt the Alt hook takes it, with Ctrl the Windows-key hook
  // does.
  EXPECT_TRUE(hookSwallows(KeyHook::BlockAltKey, {0, kMessageSysKeyDown, vk::kEscape, true}));
  EXPECT_TRUE(hookSwallows(KeyHook::BlockWindowsKey, {0, kMessageKeyDown, vk::kEscape, false, true}));
}
