#pragma once
// The registrar names of the seventeen plugins, in the order of registration (alphabetical).

#include <array>
#include <string_view>

namespace host {

inline constexpr std::array<std::string_view, 17> kPluginRegistrarNames = {
    "AppLinksPlugin",        "AudioPlayersPlugin",     "BorderlessFramePlugin", "CameraPlugin",
    "ConnectivityPlugin",    "DynamicColorPlugin",     "FileSaverPlugin",       "FileSelectorPlugin",
    "FirebaseAuthPlugin",    "FirebaseCorePlugin",     "MediaLibsPlugin",       "MediaVideoPlugin",
    "PermissionsPlugin",     "ScreenBrightnessPlugin", "ShellDeepLinksPlugin",  "UrlLauncherPlugin",
    "VolumeControllerPlugin"};

}  // namespace host
