// The goal's saves against a back-end whose answers the test releases: one request at a time,
// the last one with the final values, a failure still followed by the queued save.

#include "goal_saver.h"
#include "held_goal_requests.h"

#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_weekday.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvik {
namespace {

using test::HeldGoalRequests;

// The saver gets a pointer to the goal, not a copy, so the tests can edit the goal between
// requests and see which values each request carried.
class GoalSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    goal.percentage = 0.9;
    V2Weekday monday;
    monday.weekday = QStringLiteral("monday");
    goal.notificationWeekdays.push_back(std::move(monday));
    V2GoalExamModelSetting setting;
    setting.examModelID = 4;
    goal.examModelSettings.push_back(std::move(setting));
  }

  V2Goal goal;
  HeldGoalRequests backend;
  QStringList failures;
  // Comes last because its callbacks use the goal, the back-end and the failure list; it is also
  // destroyed before them.
  GoalSaver saver{{[this]() -> const V2Goal* { return &goal; },
                   [this](V2StudentGoalPatch body) { return backend.send(std::move(body)); },
                   [this](const std::exception& failure) { failures << QString::fromUtf8(failure.what()); }}};
};

TEST_F(GoalSaverTest, ADragSendsOneRequestThenOneWithTheFinalValue) {
  // The first value is sent at once and held. The other three calls find a request in flight and
  // together leave one queued save.
  for (double value : {0.91, 0.92, 0.93, 0.95}) {
    goal.percentage = value;
    saver.saveUserData();
  }
  ASSERT_EQ(backend.sent.size(), 1u);
  EXPECT_DOUBLE_EQ(backend.sent[0].percentage, 0.91);
  EXPECT_TRUE(saver.saving());

  // Changed without another saveUserData(): the queued save still carries both, because its body
  // is built when it is sent, not when it was asked for.
  goal.notificationWeekdays[0].selected = true;
  goal.examModelSettings[0].currentlyStudying = true;
  backend.release();
  ASSERT_EQ(backend.sent.size(), 2u);
  EXPECT_EQ(backend.inFlight(), 1);
  EXPECT_DOUBLE_EQ(backend.sent[1].percentage, 0.95);
  EXPECT_EQ(backend.sent[1].selectedNotificationWeekdays, QStringList{QStringLiteral("monday")});
  EXPECT_EQ(backend.sent[1].currentlyStudyingExamModelIDs, QList<qint64>{4});

  backend.release();
  EXPECT_EQ(backend.sent.size(), 2u);
  EXPECT_FALSE(saver.saving());
  EXPECT_TRUE(failures.isEmpty());
}

TEST_F(GoalSaverTest, AFailureIsReportedAndTheQueuedSaveStillRuns) {
  saver.saveUserData();
  goal.percentage = 0.97;
  saver.saveUserData();
  // The first request fails with the second save already queued; the error must be reported
  // without dropping that save.
  backend.release(true);
  EXPECT_EQ(failures, QStringList{QStringLiteral("status 500")});
  ASSERT_EQ(backend.sent.size(), 2u);
  EXPECT_DOUBLE_EQ(backend.sent[1].percentage, 0.97);
  // Nothing is rolled back.
  EXPECT_DOUBLE_EQ(goal.percentage, 0.97);
  backend.release();
  EXPECT_FALSE(saver.saving());

  // A failure alone is not retried.
  saver.saveUserData();
  backend.release(true);
  // Nothing was queued behind this failure, so the total stays at three requests.
  EXPECT_EQ(backend.sent.size(), 3u);
  EXPECT_EQ(failures.size(), 2);
  EXPECT_FALSE(saver.saving());
}

}  // namespace
}  // namespace morvik
