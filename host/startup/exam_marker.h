#pragma once
// The exam marker: "<app data>/Morvik/Morvik/exam", tested as a file.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// The marker path, cut to bufferSize - 1 characters like the fixed path buffer it is formatted
// into.
std::string examMarkerPath(std::string_view appDataFolder, char separator, std::size_t bufferSize);

}  // namespace host
