#include "platform/linux/input_grab_retry.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using namespace std::chrono_literals;

// The first grabs are refused, as while the window is not on screen yet; nothing is drawn.
TEST(InputGrabRetryTest, AskedAgainOnATimerUntilTheGrabHolds) {
  int asked = 0;
  int refusals = 3;
  int givenUp = 0;
  InputGrabRetry retry([&] { return ++asked > refusals; }, 5ms, 5s, [&] { ++givenUp; });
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
  EXPECT_EQ(givenUp, 0);
}

TEST(InputGrabRetryTest, ALostWindowStopsTheAsking) {
  int asked = 0;
  int givenUp = 0;
  InputGrabRetry retry([&] { return ++asked < 0; }, 5ms, 20ms, [&] { ++givenUp; });
  retry.start();
  retry.lost();
  QTest::qWait(60);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(givenUp, 0) << "the deadline counts while the window is on screen";
}

TEST(InputGrabRetryTest, AGrabStillRefusedAtTheDeadlineIsGivenUpOnce) {
  int asked = 0;
  int givenUp = 0;
  InputGrabRetry retry([&] { return ++asked < 0; }, 5ms, 40ms, [&] { ++givenUp; });
  retry.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return givenUp == 1; }, 2000));
  const int askedThen = asked;
  QTest::qWait(30);
  retry.start();
  EXPECT_EQ(asked, askedThen) << "given up, it asks no more";
  EXPECT_EQ(givenUp, 1);
  EXPECT_FALSE(retry.held());
}

}  // namespace
