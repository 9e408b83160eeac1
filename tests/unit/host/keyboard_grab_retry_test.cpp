#include "platform/linux/keyboard_grab_retry.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using namespace std::chrono_literals;

// The first grabs are refused, as while the window is not on screen yet; nothing is drawn.
TEST(KeyboardGrabRetryTest, AskedAgainOnATimerUntilTheGrabHolds) {
  int asked = 0;
  int refusals = 3;
  KeyboardGrabRetry retry([&] { return ++asked > refusals; }, 5ms);
  retry.start();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(retry.held());
  EXPECT_TRUE(QTest::qWaitFor([&] { return retry.held(); }, 2000));
  EXPECT_EQ(asked, 4);
  QTest::qWait(30);
  EXPECT_EQ(asked, 4) << "no more asking once it holds";

  // Hidden and shown again: the grab went with the window and is asked for anew.
  retry.lost();
  refusals = 5;
  retry.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return retry.held(); }, 2000));
  EXPECT_EQ(asked, 6);
}

TEST(KeyboardGrabRetryTest, ALostWindowStopsTheAsking) {
  int asked = 0;
  KeyboardGrabRetry retry([&] { return ++asked < 0; }, 5ms);
  retry.start();
  retry.lost();
  QTest::qWait(30);
  EXPECT_EQ(asked, 1);
}

}  // namespace
