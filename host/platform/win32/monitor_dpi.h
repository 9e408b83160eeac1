#pragma once
// The DPI of a monitor (96 when the system cannot tell).

#include <windows.h>

namespace host::win32 {

unsigned monitorDpi(HMONITOR monitor);

}  // namespace host::win32
