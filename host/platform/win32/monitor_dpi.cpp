#include "monitor_dpi.h"

namespace host::win32 {

unsigned monitorDpi(HMONITOR monitor) {
  // Per-monitor DPI exists from Windows 8.1 on: looked up at run time.
  if (HMODULE shcore = LoadLibraryW(L"Shcore.dll")) {
    using Function = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    auto getDpi = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0;
    UINT y = 0;
    const bool ok = getDpi && SUCCEEDED(getDpi(monitor, 0 /* effective DPI */, &x, &y)) && x > 0;
    FreeLibrary(shcore);
    if (ok) return x;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? unsigned(dpi) : 96;
}

}  // namespace host::win32
