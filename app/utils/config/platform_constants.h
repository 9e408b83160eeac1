#pragma once
// What the product is built for: a Windows desktop application. The Linux build is a stand-in
// of that product and answers the same, so its behaviour matches the shipped one.

namespace morvik {

inline constexpr bool kIsDesktop = true;
inline constexpr bool kIsWindows = true;
inline constexpr bool kIsAndroid = false;
inline constexpr bool kIsIos = false;
inline constexpr bool kIsMacos = false;
inline constexpr bool kIsLinux = false;
inline constexpr bool kIsApple = kIsIos || kIsMacos;
inline constexpr char kPlatformName[] = "windows";

inline constexpr bool kSupportsFirebase = kIsAndroid || kIsIos || kIsWindows;
inline constexpr bool kSupportsPermissionHandler = kIsAndroid || kIsIos;

}  // namespace morvik
