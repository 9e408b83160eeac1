// When a replay starts: after the start delay, and when a connection comes back.

#include "offline_replay_triggers.h"
#include "fake_connectivity.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace morvik;
using namespace morvik::test;

namespace {

TEST(OfflineReplayTriggers, FlushesAfterTheStartDelayAndOnEveryRegainedConnection) {
  auto connectivity = std::make_shared<FakeConnectivity>();
  int flushes = 0;
  net::OfflineReplayTriggers triggers(
      connectivity, [&] { ++flushes; }, std::chrono::milliseconds(30));
  EXPECT_EQ(flushes, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return flushes == 1; }, 2000));

  connectivity->report({net::ConnectionKind::wifi});  // the same set again
  EXPECT_EQ(flushes, 1);
  connectivity->report({net::ConnectionKind::none});
  EXPECT_EQ(flushes, 1);
  connectivity->report({net::ConnectionKind::ethernet});
  EXPECT_EQ(flushes, 2);
  connectivity->report({net::ConnectionKind::ethernet, net::ConnectionKind::wifi});
  EXPECT_EQ(flushes, 3);
}

}  // namespace
