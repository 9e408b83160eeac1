#pragma once
// The window-frame kit's start-up flags on Windows (custom frame, hidden at start-up).

namespace host::win32 {

inline unsigned& windowFrameFlags() {
  static unsigned flags = 0;
  return flags;
}

}  // namespace host::win32
