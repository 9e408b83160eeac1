/*
 * Contrasts two ways of reading a colour from text. parseColor() picks the hex digits out of
 * anything and returns nothing when their number is wrong; hexToColor() removes hashes only and
 * answers kPinkAccent for what it cannot read.
 */
#include "utils/themes/color_parsing.h"

#include <gtest/gtest.h>

#include <optional>

using namespace morvik;

// Six digits get the alpha FF and eight carry their own. "not a colour" leaves just a and c, too
// few for either.
TEST(ParseColor, KeepsOnlyHexDigits) {
  const struct {
    const char* text;
    std::optional<color::Argb> expected;
  } cases[] = {
      {"FF5722", 0xFFFF5722},         {"#FF5722", 0xFFFF5722},
      {"0x80FF5722", std::nullopt},                                      // the x is dropped, the 0 stays: nine digits
      {"80ff5722", 0x80FF5722},       {"rgb(255, 87, 34)", 0xB2558734},  // b, 2, 5, 5, 8, 7, 3, 4
      {"12345", std::nullopt},        {"", std::nullopt},
      {"not a colour", std::nullopt}, {"FF 57 22", 0xFFFF5722},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseColor(QString::fromUtf8(c.text)), c.expected);
  }
}

// Once the hashes are gone, every remaining character has to be a hex digit, so a sign or an "0x"
// prefix leads to the fallback.
TEST(HexToColor, RemovesHashesAndFallsBackToPinkAccent) {
  const struct {
    const char* text;
    color::Argb expected;
  } cases[] = {
      {"#FF5722", 0xFFFF5722},    {"FF5722", 0xFFFF5722},
      {"##80ff5722", 0x80FF5722}, {"12345", kPinkAccent},
      {"", kPinkAccent},          {"#GGGGGG", kPinkAccent},  // six characters that are not hexadecimal
      {"0xFF5722", kPinkAccent},                             // eight characters, but not all digits
      {"+FF5722", kPinkAccent},   {"rgb(255, 87, 34)", kPinkAccent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hexToColor(QString::fromUtf8(c.text)), c.expected);
  }
}
