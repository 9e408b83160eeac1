#pragma once
// Which launch argument is the link the program was started with: one rule for every
// platform, so a link that one host forwards is one the other would too.

#include <string_view>

namespace host {

// "<scheme>://…": a scheme of two or more letters, digits, "+", "-" or "." that begins with a
// letter (so a drive letter such as "C:" never counts).
bool isLaunchLink(std::u16string_view argument);

}  // namespace host
