/*
 * Accepts an argument when a valid scheme stands before its first "://".
 */
#include "launch_link.h"

namespace host {
namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSchemeCharacter(char16_t c) {
  return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

}  // namespace

bool isLaunchLink(std::u16string_view argument) {
  const std::size_t separator = argument.find(u"://");
  if (separator == std::u16string_view::npos || separator < 2 || !isLetter(argument.front())) return false;
  for (std::size_t i = 1; i < separator; ++i)
    if (!isSchemeCharacter(argument[i])) return false;
  return true;
}

}  // namespace host
