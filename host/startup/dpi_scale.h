#pragma once
// Logical pixels to device pixels for a monitor's DPI: scaled by DPI / 96, truncated toward zero.

namespace host {

inline double dpiScale(unsigned dpi) { return dpi / 96.0; }
inline int toDevicePixels(int logical, double scale) { return static_cast<int>(logical * scale); }

}  // namespace host
