// The goal pages' controllers over a store on the fake back-end: the tab follows the store's
// changes; the settings change the store's goal in place and store it one request at a time.

#include "goal_settings_controller.h"
#include "goal_tab_controller.h"
#include "held_goal_requests.h"

#include "store_fixture.h"
#include "store_records.h"

#include "models/v2_goal.h"
#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_weekday.h"
#include "widgets/nuvra/late_failures.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

// Two entries of type "compartment" take the tab past its "compartments smaller than 0" error; the
// same learner with an empty object in their place still shows it.
ordered_json compartments() {
  return {{"compartments",
           {{{"type", "compartment"}, {"color_light", "#FF0000"}, {"color_dark", "#FF0000"}, {"forgetting_days", 1}},
            {{"type", "compartment"}, {"color_light", "#00FF00"}, {"color_dark", "#00FF00"}, {"forgetting_days", 3}}}}};
}

// Only the learning algorithm varies between the tests. They reach into the goal by position:
// weekday 1 is Tuesday, which starts off, and exam model setting 0 is module 10, which starts
// studied, so a new entry has to go at the end of its list.
ordered_json learner(ordered_json algorithm) {
  return studentJson(
      {{"driving_school",
        {{"id", "school-1"}, {"name", "Fahrschule"}, {"features", ordered_json::array()},
         {"learning_algorithm", std::move(algorithm)}, {"min_goal_percentage", 0.6}}},
       {"goal",
        {{"percentage", 0.9},
         {"target_date", "2027-02-26T00:00:00.000Z"},
         {"notification_weekdays",
          {{{"weekday", "monday"}, {"designation", "Montag"}, {"enabled", true}},
           {{"weekday", "tuesday"}, {"designation", "Dienstag"}, {"enabled", false}}}},
         {"exam_model_settings", {{{"exam_model_id", 10}, {"currently_studying", true}}}}}}});
}

class GoalControllersTest : public StoreTest {};

// The tab is built before there is a student and is never told to refresh: each load below has to
// reach it through the store alone.
TEST_F(GoalControllersTest, TheTabShowsTheErrorsInOrderAndFollowsTheStore) {
  GoalTabController tab(*store);
  EXPECT_EQ(tab.error(), u"student is null"_qs);
  loadStudent(text(learner(ordered_json::object())));
  EXPECT_EQ(tab.error(), u"compartments smaller than 0"_qs);
  loadLanguages({"de"});
  loadStudent(text(learner(compartments())));
  EXPECT_EQ(tab.error(), QString());
  EXPECT_EQ(tab.wholeProgress(), 0);
  EXPECT_EQ(tab.emoji(), u"😴"_qs);
  EXPECT_EQ(tab.moduleWord(), u"Modul für dein Ziel am "_qs);
  EXPECT_EQ(tab.targetDate(), u"26. Februar 2027"_qs);
  // No catalogue: the studied module is not in the engine's list.
  EXPECT_EQ(tab.rows()->count(), 0);
}

TEST_F(GoalControllersTest, SettingsChangeTheGoalInPlaceAndStoreTheLastValues) {
  loadStudent(text(learner(compartments())));
  // Declared before the controller because the sender keeps a pointer to it; it then also outlives
  // the controller.
  HeldGoalRequests requests;
  GoalSettingsController settings(*store, requests.sender());
  EXPECT_DOUBLE_EQ(settings.minimumPercentage(), 0.6);
  EXPECT_EQ(settings.minimumText(), u"60%"_qs);
  EXPECT_EQ(settings.percentageText(), u"90%"_qs);

  // Nothing is in flight yet, so this change is sent at once. The request stays held, which keeps
  // saving() true and makes all later changes wait.
  settings.setPercentage(0.75);
  EXPECT_DOUBLE_EQ(store->student()->goal->percentage, 0.75);
  EXPECT_EQ(settings.changeCounter(), 1);
  ASSERT_EQ(requests.sent.size(), 1u);
  EXPECT_TRUE(settings.saving());

  // Tuesday on, then off again: each tap reads the selection of the last build.
  settings.toggleWeekday(u"tuesday"_qs);
  EXPECT_TRUE(store->student()->goal->notificationWeekdays[1].selected);
  settings.toggleWeekday(u"tuesday"_qs);
  EXPECT_FALSE(store->student()->goal->notificationWeekdays[1].selected);
  settings.toggleWeekday(u"tuesday"_qs);
  // A module without a setting changes nothing, but is sent all the same.
  settings.setStudying(99, true);
  // One percentage, three weekday taps and the unknown module make five counted changes. The first
  // request is still held, so the last four have only queued a save.
  EXPECT_EQ(settings.changeCounter(), 5);
  EXPECT_EQ(requests.sent.size(), 1u);

  // Resuming the first request lets the queued save go out before release() returns. That second
  // request is held in turn and needs a release of its own.
  requests.release();
  ASSERT_EQ(requests.sent.size(), 2u);
  EXPECT_DOUBLE_EQ(requests.sent[1].percentage, 0.75);
  // Tuesday started off and was tapped three times: on, off, on. Module 99 had no setting to
  // change, so 10 is still the only studied module.
  EXPECT_EQ(requests.sent[1].selectedNotificationWeekdays, (QStringList{u"monday"_qs, u"tuesday"_qs}));
  EXPECT_EQ(requests.sent[1].currentlyStudyingExamModelIDs, QList<qint64>{10});
  requests.release();
  EXPECT_FALSE(settings.saving());
}

TEST_F(GoalControllersTest, AFailedSaveGoesToTheErrorDialogAndNothingIsRolledBack) {
  loadStudent(text(learner(compartments())));
  HeldGoalRequests requests;
  GoalSettingsController settings(*store, requests.sender());
  QSignalSpy failed(&settings, &ActionController::failed);
  settings.setStudying(10, false);
  // The held send throws "status 500" when it is resumed, and the controller turns that into a
  // single failed signal.
  requests.release(true);
  EXPECT_EQ(failed.size(), 1);
  EXPECT_FALSE(store->student()->goal->examModelSettings[0].currentlyStudying);
  EXPECT_FALSE(settings.saving());
}

TEST_F(GoalControllersTest, ASaveFailingAfterItsPageClosedStillReachesTheErrorDialog) {
  loadStudent(text(learner(compartments())));
  HeldGoalRequests requests;
  QSignalSpy late(&LateFailures::instance(), &LateFailures::failed);
  auto settings = std::make_unique<GoalSettingsController>(*store, requests.sender());
  settings->setStudying(10, false);
  // The suspended request is still listed in `requests`, so the release below resumes a save whose
  // controller is gone. Its failure can no longer come from the controller's own signal and has to
  // arrive through LateFailures.
  settings.reset();  // the page closes while the goal is sent
  requests.release(true);
  EXPECT_EQ(late.size(), 1);
}

TEST_F(GoalControllersTest, TheChosenDayBecomesTheTarget) {
  loadStudent(text(learner(compartments())));
  HeldGoalRequests requests;
  GoalSettingsController settings(*store, requests.sender());
  settings.setTargetDay(2027, 5, 1);  // 1 June
  const DateTime target = store->student()->goal->targetDate;
  // Checked in local time because the target is local midnight: east of UTC the same moment is
  // still 31 May in UTC.
  EXPECT_EQ(target.toLocal().day(), 1);
  EXPECT_EQ(target.toLocal().month(), 6);
  EXPECT_EQ(target.toLocal().hour(), 0);
  // The page counts months from zero and DateTime from one: 5 goes in, the target holds month 6,
  // and 5 is read back.
  EXPECT_EQ(settings.targetDay()[u"month"_qs].toInt(), 5);
  EXPECT_EQ(requests.sent.size(), 1u);
  // Lets the held save finish while the controller and the requests still exist.
  requests.release();
}

}  // namespace
