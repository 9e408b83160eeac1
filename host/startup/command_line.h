#pragma once
// The engine's entry arguments from the process's command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// UTF-16 to UTF-8 with invalid sequences (unpaired surrogates) rejected: empty on failure.
std::string WideToUtf8(std::u16string_view text);

// Drops the program path and converts every other element; an element that cannot be converted
// stays in place as an empty string. No split command line gives an empty list.
std::vector<std::string> CollectCommandLineArguments(const std::optional<std::vector<std::u16string>>& split);

}  // namespace host
