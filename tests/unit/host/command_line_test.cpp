#include "startup/command_line.h"

#include <gtest/gtest.h>

using host::WideToUtf8;

TEST(WideToUtf8, ConvertsAndRejectsInvalidText) {
  struct Case {
    std::u16string in;
    std::string out;
  };
  const Case cases[] = {
      {u"", ""},
      {u"abc", "abc"},
      {u"Grüße €", "Grüße €"},
      {u"\U0001F697", "\U0001F697"},
      {std::u16string{char16_t(0xD83D)}, ""},              // high surrogate at the end
      {std::u16string{u'a', char16_t(0xDE97), u'b'}, ""},  // lonely low surrogate
      {std::u16string{char16_t(0xD83D), u'x'}, ""},        // high surrogate without its pair
  };
  for (const Case& c : cases) EXPECT_EQ(WideToUtf8(c.in), c.out);
}
