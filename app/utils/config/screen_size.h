#pragma once
// Width breakpoints of the page layouts, in logical pixels.

namespace morvik {

inline constexpr double kDesktopMaxScreenWidth = 768.0;

constexpr double optimalMaxScreenWidth() { return kDesktopMaxScreenWidth; }
constexpr bool isALittleWiderScreen(double windowWidth) { return windowWidth > 1000.0; }
constexpr bool isWideScreen(double windowWidth) { return windowWidth > 1400.0; }

}  // namespace morvik
