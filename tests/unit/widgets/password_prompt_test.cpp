// A controller's password request: shown once, its action run once, and never after a cancel.

#include "password_prompt.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace morvik::test {
namespace {

TEST(PasswordPromptTest, TheActionRunsOnceAndNotAfterTheDialogClosedWithoutSuccess) {
  PasswordPrompt& prompt = PasswordPrompt::instance();
  QSignalSpy requests(&prompt, &PasswordPrompt::requested);
  int runs = 0;
  prompt.ask([&] { ++runs; });
  prompt.ask([&] { runs += 100; });
  ASSERT_EQ(requests.size(), 2);
  const int first = requests.at(0).at(0).toInt();
  const int second = requests.at(1).at(0).toInt();
  EXPECT_NE(first, second);

  prompt.succeed(first);
  prompt.succeed(first);
  prompt.finish(first);
  EXPECT_EQ(runs, 1);

  prompt.finish(second);  // cancelled
  prompt.succeed(second);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace morvik::test
