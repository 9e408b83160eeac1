#pragma once
// The exam key policy: which key events the four low-level keyboard hooks swallow. Shared by
// the Windows hooks and the Linux key filter, so both lock the same keys.

#include <array>
#include <cstdint>

namespace host {

enum class KeyHook { BlockWindowsKey, BlockTabKey, BlockAltKey, BlockF4Key };

// Installation order; removal follows the same order.
inline constexpr std::array<KeyHook, 4> kKeyHooks = {KeyHook::BlockWindowsKey, KeyHook::BlockTabKey,
                                                     KeyHook::BlockAltKey, KeyHook::BlockF4Key};

// Virtual-key codes and key messages as the Windows keyboard reports them.
namespace vk {
inline constexpr std::uint32_t kTab = 0x09;
inline constexpr std::uint32_t kAlt = 0x12;  // generic Alt; the left and right codes pass
inline constexpr std::uint32_t kEscape = 0x1B;
inline constexpr std::uint32_t kLeftWindows = 0x5B;
inline constexpr std::uint32_t kRightWindows = 0x5C;
inline constexpr std::uint32_t kF4 = 0x73;
inline constexpr std::uint32_t kLeftAlt = 0xA4;
inline constexpr std::uint32_t kRightAlt = 0xA5;
}  // namespace vk

inline constexpr std::uintptr_t kMessageKeyDown = 0x0100;
inline constexpr std::uintptr_t kMessageKeyUp = 0x0101;
inline constexpr std::uintptr_t kMessageSysKeyDown = 0x0104;
inline constexpr std::uintptr_t kMessageSysKeyUp = 0x0105;

struct KeyEvent {
  int hookCode = 0;  // negative: the event must be passed on untouched
  std::uintptr_t message = kMessageKeyDown;
  std::uint32_t virtualKey = 0;
  bool altHeld = false;
  bool controlHeld = false;
};

// True when the hook swallows the event. Key-up events always pass. Alt+Esc belongs to the Alt
// hook and Ctrl+Esc (the start menu) to the Windows-key hook.
bool hookSwallows(KeyHook hook, const KeyEvent& event);

// True when any of the four hooks swallows the event.
bool examPolicySwallows(const KeyEvent& event);

}  // namespace host
