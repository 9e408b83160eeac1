// The alternating pictures' common beat, on a clock the test sets.

#include "alternation_beat.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(AlternationBeat, WaitsForTheNextMultipleOf500Milliseconds) {
  const std::pair<qint64, qint64> cases[] = {
      {1'700'000'000'250, 250}, {1'700'000'000'000, 0}, {1'700'000'000'499, 1}, {1'700'000'000'500, 0},
      {1'700'000'000'001, 499},
  };
  for (const auto& [now, delay] : cases) EXPECT_EQ(AlternationBeat::delayUntilNextBeat(now), delay) << now;

  qint64 now = 1'700'000'000'250;
  AlternationBeat beat([&now] { return now; });
  QSignalSpy changes(&beat, &AlternationBeat::valueChanged);
  beat.start();
  EXPECT_TRUE(beat.value());  // before the first beat the value counts as true
  EXPECT_EQ(beat.scheduledDelayMs(), 250);
  EXPECT_TRUE(changes.isEmpty());
}

TEST(AlternationBeat, BeatsAtOnceOnAMultipleAndThenFlipsEvery500Milliseconds) {
  qint64 now = 1'700'000'000'000;
  AlternationBeat beat([&now] { return now; });
  QSignalSpy changes(&beat, &AlternationBeat::valueChanged);
  beat.start();
  EXPECT_TRUE(beat.value());
  EXPECT_EQ(beat.scheduledDelayMs(), 500);

  now += 500;
  ASSERT_TRUE(changes.wait(2000));
  EXPECT_FALSE(beat.value());
  EXPECT_EQ(beat.scheduledDelayMs(), 500);
  now += 500;
  ASSERT_TRUE(changes.wait(2000));
  EXPECT_TRUE(beat.value());

  beat.start();  // a second watcher joins the running beat
  EXPECT_EQ(changes.size(), 2);
}

}  // namespace
}  // namespace morvik
