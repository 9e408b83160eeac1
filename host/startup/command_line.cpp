/*
 * Turns the split UTF-16 command line into UTF-8 arguments. Each element after the program path
 * goes through WideToUtf8, which joins surrogate pairs into code points and lets appendUtf8 write
 * one to four bytes for each.
 */
#include "command_line.h"

namespace host {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The caller must have ruled out lone surrogates. Example: U+20AC is below 0x10000 and gives the
// bytes E2 82 AC.
void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::string WideToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (isHighSurrogate(unit)) {
      if (i + 1 >= text.size() || !isLowSurrogate(text[i + 1])) return {};
      // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      const char32_t point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      appendUtf8(out, point);
      // The low half is used up; without this step it would count as unpaired on the next turn and
      // empty the result.
      ++i;
    } else if (isLowSurrogate(unit)) {
      return {};
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::vector<std::string> CollectCommandLineArguments(const std::optional<std::vector<std::u16string>>& split) {
  std::vector<std::string> arguments;
  if (!split || split->empty()) return arguments;
  for (std::size_t i = 1; i < split->size(); ++i) arguments.push_back(WideToUtf8((*split)[i]));
  return arguments;
}

}  // namespace host
