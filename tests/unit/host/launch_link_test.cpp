#include "startup/launch_link.h"

#include <gtest/gtest.h>

namespace {

// The cases where the two hosts once disagreed are in the middle.
TEST(LaunchLinkTest, OneRuleForEveryPlatform) {
  const struct {
    std::u16string_view argument;
    bool link;
  } cases[] = {
      {u"nuvra://question/3", true},
      {u"https://example.org/dl?c=ABC", true},
      {u"web+nuvra.v2-x://q/1", true},
      {u"mailto:someone@example.org", false},     // a scheme without "//"
      {u"--open=nuvra://question/3", false},       // an option that holds a link
      {u"C://Users/file.txt", false},              // a drive letter
      {u"1nuvra://question/3", false},
      {u"C:/Users/file.txt", false},
      {u"plain", false},
      {u"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host::isLaunchLink(c.argument), c.link) << std::string(c.argument.begin(), c.argument.end());
}

}  // namespace
