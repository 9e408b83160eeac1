// The order of the sign-out, what a failing step leaves, and a second call joining the first.

#include "notifications_service.h"
#include "provider/auth/logout.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QStringList>
#include <QTimer>

using namespace morvik;
using namespace morvik::test;

namespace {

// Suspends the caller until the event loop has run. The timeout is delivered by the loop, so it
// cannot fire between start(0) and the await.
QCoro::Task<> nextTurn() {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(0);
  co_await timer;
}

// Every fake step appends its name to steps, which makes the list the order in which things really
// happened. Tests set the flags before calling services(), since removeTokenFails is copied there
// while the other flags are read when their step runs.
class LogoutTest : public ::testing::Test {
 protected:
  // Leaves mayLeavePages alone; only the test about leaving pages supplies it.
  LogoutServices services() {
    LogoutServices s;
    s.pushToken = [this]() -> QCoro::Task<std::optional<QString>> {
      steps << u"push token"_qs;
      // With the default flags this throws, so the plain sign-out tests also show that a missing
      // push service neither stops the sign-out nor opens the dialog.
      if (!pushService) throw push::MissingPluginException("no messaging");
      std::optional<QString> token = pushToken;
      co_return token;
    };
    s.deletePushToken = [this](QString token) -> QCoro::Task<> {
      steps << u"delete "_qs + token;
      if (deleteFails) throw std::runtime_error("offline");
      co_return;
    };
    s.showFailure = [this](std::exception_ptr) { steps << u"dialog"_qs; };
    s.resetLearnerState = record(u"reset"_qs);
    s.publicLearning = [this] { return publicLearning; };
    s.forgetAllAccounts = record(u"forget all"_qs);
    s.clearStorage = record(u"clear storage"_qs);
    s.removeAuthToken = record(u"remove token"_qs, removeTokenFails);
    s.signOut = record(u"sign out"_qs);
    s.openStartRoute = [this] { steps << u"start route"_qs; };
    return s;
  }

  // Builds a step that waits, records its name and then perhaps fails. The captures live in the
  // returned closure and not in the coroutine's frame, so the function object must stay alive
  // until its task has finished.
  std::function<QCoro::Task<>()> record(QString name, bool fails = false) {
    return [this, name, fails]() -> QCoro::Task<> {
      co_await nextTurn();  // every step really waits
      // Recorded before the throw, so a failing step still appears in the list.
      steps << name;
      if (fails) throw std::runtime_error("store locked");
    };
  }

  QStringList steps;
  bool pushService = false;
  std::optional<QString> pushToken;
  bool deleteFails = false;
  bool publicLearning = false;
  bool removeTokenFails = false;
};

TEST_F(LogoutTest, LearnerStateGoesBeforeTheCredentialThenTheAccountThenTheStartRoute) {
  runTask(logout(services()));
  EXPECT_EQ(steps, QStringList({u"push token"_qs, u"reset"_qs, u"remove token"_qs, u"sign out"_qs,
                                u"start route"_qs}));
}

// In public learning, "forget all" and "clear storage" take the place of "remove token"; the rest
// of the order is unchanged.
TEST_F(LogoutTest, PublicLearningForgetsEveryAccountAndClearsThePreferences) {
  publicLearning = true;
  runTask(logout(services()));
  EXPECT_EQ(steps, QStringList({u"push token"_qs, u"reset"_qs, u"forget all"_qs, u"clear storage"_qs,
                                u"sign out"_qs, u"start route"_qs}));
}

// The dialog entry stands between the failed deletion and the reset: the failure is reported at
// once and the remaining steps follow.
TEST_F(LogoutTest, PushTokenIsDeletedAndItsFailureShownWhileTheSignOutGoesOn) {
  pushService = true;
  pushToken = u"fcm-1"_qs;
  deleteFails = true;
  runTask(logout(services()));
  EXPECT_EQ(steps, QStringList({u"push token"_qs, u"delete fcm-1"_qs, u"dialog"_qs, u"reset"_qs,
                                u"remove token"_qs, u"sign out"_qs, u"start route"_qs}));
}

TEST_F(LogoutTest, APageThatMayNotGoKeepsTheLearnerSignedIn) {
  for (const bool mayLeave : {false, true}) {
    // Both rounds share the fixture's list, so the first round's entry has to go.
    steps.clear();
    LogoutServices asking = services();
    asking.mayLeavePages = [this, mayLeave]() -> QCoro::Task<bool> {
      steps << u"pages asked"_qs;
      co_return mayLeave;
    };
    runTask(logout(asking));
    // A refusal leaves the question as the only step. With permission there are six: the question,
    // then push token, reset, remove token, sign out and start route.
    EXPECT_EQ(steps.size(), mayLeave ? 6 : 1) << steps.join(u',').toStdString();
    EXPECT_EQ(steps.front(), u"pages asked"_qs);
  }
}

TEST_F(LogoutTest, NoPushTokenSendsNothingAndShowsNothing) {
  // Differs from the default case: the service answers, but with no token, so there is nothing to
  // delete.
  pushService = true;  // a service that has no token
  runTask(logout(services()));
  EXPECT_FALSE(steps.join(u',').contains(u"delete"));
  EXPECT_FALSE(steps.contains(u"dialog"_qs));
}

TEST_F(LogoutTest, FailingStepIsLoggedAndTheRestRuns) {
  removeTokenFails = true;
  runTask(logout(services()));
  // mid(2) skips "push token" and "reset". The failing removal is recorded, and the two steps
  // after it must still run.
  EXPECT_EQ(steps.mid(2), QStringList({u"remove token"_qs, u"sign out"_qs, u"start route"_qs}));
}

TEST_F(LogoutTest, SecondCallJoinsTheFirst) {
  auto both = [this]() -> QCoro::Task<> {
    // A QCoro task starts running when it is created, so the first sign-out is already suspended
    // in a step when the second is called.
    auto first = logout(services());
    auto second = logout(services());
    // The second is awaited first on purpose: if it returned early instead of joining, "start
    // route" would still be missing at the next check.
    co_await std::move(second);
    EXPECT_TRUE(steps.contains(u"start route"_qs));  // the joined call ends after the first's end
    co_await std::move(first);
  };
  runTask(both());
  EXPECT_EQ(steps.count(u"start route"_qs), 1);
  EXPECT_EQ(steps.count(u"reset"_qs), 1);

  // The joining must end with the run itself; otherwise this call would return without any step.
  steps.clear();
  runTask(logout(services()));  // a later sign-out runs again
  EXPECT_EQ(steps.count(u"start route"_qs), 1);
}

}  // namespace
