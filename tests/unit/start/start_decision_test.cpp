// The start decision over recorded services: what goes out in which order, and where each road ends.

#include "fake_start_services.h"
#include "preferred_locale.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::test;

namespace {

// The fake services write requests, language changes and navigations into one log as plain text.
// These are the entries for three navigations, so they have to match the log's text exactly.
const QString kHome = u"clear NavigationRoute.homepage"_qs;
const QString kIntro = u"replace NavigationRoute.intro"_qs;
const QString kUpdate = u"replace NavigationRoute.updateApp"_qs;

class StartDecisionTest : public ::testing::Test {
 protected:
  // Runs one decision to its end and turns its callback into a return value. The loop lets pending
  // events run until the callback has stored an outcome, and gives up after five seconds so that a
  // run that hangs fails the test instead of blocking it.
  StartOutcome decide(std::optional<QString> ticket = std::nullopt) {
    std::optional<StartOutcome> outcome;
    // The StartDecision is a temporary that is gone at the end of this statement, while the
    // outcome usually arrives later, in the loop below. The run therefore has to live on without
    // the object that started it.
    StartDecision(services).start(std::move(ticket), [this, &outcome](StartOutcome o, std::exception_ptr c) {
      outcome = o;
      cause = c;
    });
    QElapsedTimer timer;
    timer.start();
    while (!outcome && timer.elapsed() < 5000) settle(10);
    settle();  // the jobs that run on: update check, push token, migration
    EXPECT_TRUE(outcome) << "the decision did not end";
    // Without an outcome the check above has already failed; the substitute value only lets the
    // calling test go on to its own checks.
    return outcome.value_or(StartOutcome::superseded);
  }

  // The token lives in the fake, so a test that puts a new fake in place has to call this again.
  void signInByToken() { services->storedToken = u"stored-token"_qs; }
  // Picks the navigations out of the log and keeps their order. Requests, language changes and
  // token entries are left out, so a test can compare the whole list and also notice a navigation
  // too many.
  QStringList navigations() const {
    QStringList found;
    for (const QString& entry : services->log)
      if (entry.startsWith(u"replace ") || entry.startsWith(u"clear ") || entry.startsWith(u"page ")) found << entry;
    return found;
  }

  // Shared with each decision that is started. Tests that need an empty log and fresh settings
  // replace the whole object, and navigations() then reads the new one.
  std::shared_ptr<FakeStartServices> services = std::make_shared<FakeStartServices>();
  std::exception_ptr cause;  // of the last decision
};

TEST_F(StartDecisionTest, SignedInLearnerLoadsInOrderAndOpensTheHomePage) {
  signInByToken();
  EXPECT_EQ(decide(), StartOutcome::navigated);
  const QStringList& log = services->log;
  // The first six entries are checked by position: settings, languages and user come first, then
  // the learner, and only after the learner the catalogs and the progress.
  EXPECT_EQ(log.mid(0, 3), QStringList({u"app/settings"_qs, u"v2/languages"_qs, u"user"_qs}));
  EXPECT_EQ(log.mid(3, 3), QStringList({u"v2/student"_qs, u"v2/student/question/catalogs"_qs,
                                        u"v2/student/question/progress"_qs}));
  // The learner's language is applied before education is requested.
  EXPECT_LT(log.indexOf(u"locale de"_qs), log.indexOf(u"v2/student/education"_qs));
  for (const QString& load : {u"v2/student/notifications"_qs, u"v2/student/logbook"_qs,
                              u"v2/student/feedback/option-categories"_qs, u"v2/student/learning-resources"_qs})
    EXPECT_LT(log.indexOf(load), log.indexOf(kHome)) << load.toStdString();
  // Exactly one navigation may happen, so a stray intro or a second home page would fail here.
  EXPECT_EQ(navigations(), QStringList({kHome}));
  EXPECT_TRUE(services->nativeDialogs.isEmpty());
  EXPECT_TRUE(services->failureDialogs.isEmpty());
}

// The language shown at the last run comes first; the learner's record still decides once read.
// A language the app has chosen in this run stays.
TEST_F(StartDecisionTest, TheLanguageShownLastComesFirstUnlessOneIsChosen) {
  signInByToken();
  services->lastShown = u"hr"_qs;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  const QStringList& log = services->log;
  // indexOf gives -1 for an entry that is not there, and -1 is smaller than any position. The
  // entry's presence is checked first, or the order check below would also pass without it.
  ASSERT_GE(log.indexOf(u"locale hr"_qs), 0);
  EXPECT_LT(log.indexOf(u"locale hr"_qs), log.indexOf(u"v2/languages"_qs));
  EXPECT_GT(log.indexOf(u"locale de"_qs), log.indexOf(u"v2/student"_qs));

  // Only the log is emptied. The last shown language is still "hr" in the second run, so the
  // chosen language is the one thing that can keep it from being applied.
  services->log.clear();
  services->chosenLanguage = true;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  EXPECT_FALSE(services->log.contains(u"locale hr"_qs));
}

TEST_F(StartDecisionTest, EducationIsNeverWaitedFor) {
  signInByToken();
  // The request fails with 500, and only 30 ms after it was sent. Neither the delay nor the
  // failure may change the outcome or bring up a dialog.
  services->delayMs[u"v2/student/education"_qs] = 30;
  services->failWith[u"v2/student/education"_qs] = 500;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  EXPECT_TRUE(services->failureDialogs.isEmpty());
}

TEST_F(StartDecisionTest, BuildBelowTheMinimumOpensTheUpdatePageAndKeepsIt) {
  struct Row {
    qint64 build;
    qint64 minimum;
    int settingsDelay;
    QStringList navigations;
  };
  // The languages take 20 ms in each row, and the settings, which carry the minimum build, take 0
  // or 80. With 0 the old build is known before the decision is made, so only the update page
  // opens. With 80 the intro has already opened when the answer arrives, and the update page then
  // replaces it. Build 0 against minimum 1 counts as too old like any other build.
  const Row rows[] = {
      {10, 10, 0, {kIntro}},           // equal: no update
      {9, 10, 0, {kUpdate}},           // found too old first: the intro does not replace it
      {9, 10, 80, {kIntro, kUpdate}},  // found too old after the decision: it replaces the intro
      {0, 1, 0, {kUpdate}},
  };
  for (const Row& row : rows) {
    services = std::make_shared<FakeStartServices>();
    services->build = row.build;
    services->minBuild = row.minimum;
    services->delayMs[u"app/settings"_qs] = row.settingsDelay;
    services->delayMs[u"v2/languages"_qs] = 20;
    decide();
    // Leaves time for the settings that take 80 ms, which can arrive after decide() has returned.
    settle(100);
    EXPECT_EQ(navigations(), row.navigations) << row.build << " " << row.settingsDelay;
  }
}

// Without an exam token the run ends on the setup page. With one it ends on the exam home page,
// even though the exam computer answers 500 and the languages have no connection, and no failure
// dialog appears.
TEST_F(StartDecisionTest, ExamModeOpensSetupWithoutCodeAndHomeWithOneEvenWhenLoadsFail) {
  services->exam = true;
  decide();
  EXPECT_EQ(services->log.mid(0, 2), QStringList({u"app/settings"_qs, u"v2/exam-computer"_qs}));
  EXPECT_EQ(navigations(), QStringList({u"page ExamSetupScreen"_qs}));

  // A new fake starts with an empty log, so the setup page of the first half does not show up in
  // the second list.
  services = std::make_shared<FakeStartServices>();
  services->exam = true;
  services->examToken = u"station-1"_qs;
  services->failWith[u"v2/exam-computer"_qs] = 500;
  services->failWith[u"v2/languages"_qs] = 0;
  decide();
  EXPECT_EQ(navigations(), QStringList({u"page ExamHomeScreen"_qs}));
  EXPECT_TRUE(services->failureDialogs.isEmpty());
}

// The station has its token, which would otherwise lead to the exam home page. The refused
// lockdown is decided before that, so the exam computer is not even requested.
TEST_F(StartDecisionTest, ExamModeOnAStationTheHostCouldNotLockDownShowsWhyAndLoadsNothing) {
  services->exam = true;
  services->examToken = u"station-1"_qs;
  services->lockDownRefused = true;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  EXPECT_EQ(navigations(), QStringList({u"page ExamLockDownRefusedScreen"_qs}));
  EXPECT_FALSE(services->log.contains(u"v2/exam-computer"_qs));
}

TEST_F(StartDecisionTest, SignedOutGoesToTheIntroEvenWhenLanguagesFail) {
  services->failWith[u"v2/languages"_qs] = 0;
  services->storedToken = u""_qs;  // an empty token counts as none
  EXPECT_EQ(decide(), StartOutcome::navigated);
  EXPECT_EQ(navigations(), QStringList({kIntro}));
  EXPECT_FALSE(services->log.contains(u"v2/student"_qs));
  EXPECT_TRUE(services->nativeDialogs.isEmpty());
}

// The intro is the last stop of a signed-out start. When opening it throws, the run ends with the
// native dialog and the outcome is dialog instead of navigated.
TEST_F(StartDecisionTest, IntroThatCannotOpenShowsNoInternetWhichRestarts) {
  services->introThrows = true;
  services->mainEditionValue = false;
  EXPECT_EQ(decide(), StartOutcome::dialog);
  ASSERT_EQ(services->nativeDialogs.size(), 1);
  EXPECT_EQ(services->nativeDialogs[0].title, u"Kein Internet"_qs);
  EXPECT_EQ(services->nativeDialogs[0].params.value(u"name"_qs).toString(), u"Vallomir"_qs);
  // Calls the dialog's action by hand, as its button would; it clears the pages and opens the
  // start route again.
  services->nativeDialogs[0].action();
  EXPECT_EQ(navigations(), QStringList({u"clear NavigationRoute.fetcher"_qs}));
}

// A 401 for the learner means the sign-in is no longer accepted. The learner's data is reset
// first, then the sign-in is ended and last the token is removed. The start route is opened again,
// now without a token, and no failure dialog is shown.
TEST_F(StartDecisionTest, RejectedTokenResetsTheLearnerThenForgetsTheSignIn) {
  signInByToken();
  services->failWith[u"v2/student"_qs] = 401;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  const QStringList& log = services->log;
  const qsizetype reset = log.indexOf(u"reset learner"_qs);
  // A missing entry would give -1 and pass the order check below, so the reset has to be found
  // first.
  ASSERT_GE(reset, 0);
  EXPECT_LT(reset, log.indexOf(u"sign out"_qs));
  EXPECT_LT(log.indexOf(u"sign out"_qs), log.indexOf(u"remove token"_qs));
  EXPECT_EQ(navigations(), QStringList({u"replace NavigationRoute.fetcher"_qs}));
  EXPECT_FALSE(services->storedToken);
  EXPECT_TRUE(services->failureDialogs.isEmpty());
}

// Any failure of the learner request other than the refused sign-in is tested here with 500: it
// stops the run before the later loads are sent. The dialog appears without a navigation; only its
// action leads back to the start route.
TEST_F(StartDecisionTest, OtherLearnerFailureShowsTheDialogIntoTheStartRouteAndStops) {
  signInByToken();
  services->failWith[u"v2/student"_qs] = 500;
  EXPECT_EQ(decide(), StartOutcome::dialog);
  ASSERT_EQ(services->failureDialogs.size(), 1);
  EXPECT_TRUE(navigations().isEmpty());
  EXPECT_FALSE(services->log.contains(u"v2/student/notifications"_qs));
  services->failureDialogs[0]();
  EXPECT_EQ(navigations(), QStringList({u"clear NavigationRoute.fetcher"_qs}));
}

// A 417 for the catalogs brings up a native notice, not a failure dialog, and the run still goes
// on to the home page.
TEST_F(StartDecisionTest, MissingExamModelsAreToldOnceAndSilenceTheLaterFailures) {
  signInByToken();
  services->failWith[u"v2/student/question/catalogs"_qs] = 417;
  EXPECT_EQ(decide(), StartOutcome::navigated);  // the home page clears the notice
  ASSERT_EQ(services->nativeDialogs.size(), 1);
  EXPECT_EQ(services->nativeDialogs[0].title, u"Keine Prüfungsmodelle"_qs);
  EXPECT_EQ(navigations(), QStringList({kHome}));

  services = std::make_shared<FakeStartServices>();
  signInByToken();
  services->failWith[u"v2/student/question/catalogs"_qs] = 417;
  // With a second failure after the notice the run no longer reaches the home page and ends as
  // dialog. The notice already shown stands for both, so no failure dialog is added.
  services->failWith[u"v2/student/logbook"_qs] = 500;
  EXPECT_EQ(decide(), StartOutcome::dialog);
  EXPECT_EQ(services->nativeDialogs.size(), 1);
  EXPECT_TRUE(services->failureDialogs.isEmpty());
  EXPECT_TRUE(navigations().isEmpty());
}

TEST_F(StartDecisionTest, LaterLoadFailureShowsTheDialogIntoTheStartRoute) {
  signInByToken();
  // A 500 for the notifications stops the run before the home page. The progress fails as well,
  // but only one dialog appears.
  services->failWith[u"v2/student/notifications"_qs] = 500;
  services->failWith[u"v2/student/question/progress"_qs] = 500;  // ignored
  EXPECT_EQ(decide(), StartOutcome::dialog);
  ASSERT_EQ(services->failureDialogs.size(), 1);
  // The entry is the dialog's action; an empty one would leave the user without a way back to the
  // start.
  ASSERT_TRUE(services->failureDialogs[0]);
  EXPECT_TRUE(navigations().isEmpty());
}

// The response cache answers a load it holds as a success while the back-end cannot be reached;
// what reaches the decision is what it lacks (status 0: no connection) or what the server refused.
TEST_F(StartDecisionTest, WithoutTheBackEndTheLearnerFromTheCacheStartsAndOnlyARefusalOrNothingStops) {
  struct Row {
    const char* name;
    QHash<QString, int> failures;
    StartOutcome outcome;
    QStringList navigations;
    std::optional<int> causeStatus;  // the failure the start's card names; 0 for no connection
  };
  // Status 0 for these four loads does not stop a start whose learner is at hand, as the first row
  // shows. A 500 for the notifications does stop it, as the test above shows.
  const QHash<QString, int> restUncached = {{u"v2/student/notifications"_qs, 0},
                                            {u"v2/student/logbook"_qs, 0},
                                            {u"v2/student/learning-resources"_qs, 0},
                                            {u"v2/student/question/progress"_qs, 0}};
  QHash<QString, int> nothingCached = restUncached;
  nothingCached.insert(u"v2/student"_qs, 0);
  QHash<QString, int> refusedWhileOffline = restUncached;
  refusedWhileOffline.insert(u"v2/student"_qs, 500);
  // Status -1 makes the fake fail with something other than a RequestException, as the second
  // handler below expects; it stands for an answer that cannot be read.
  QHash<QString, int> unreadable = restUncached;
  unreadable.insert(u"v2/student"_qs, -1);
  const Row rows[] = {
      {"learner cached, the rest partly", restUncached, StartOutcome::navigated, {kHome}, std::nullopt},
      {"nothing cached", nothingCached, StartOutcome::dialog, {}, 0},
      {"server error", refusedWhileOffline, StartOutcome::dialog, {}, 500},
      {"unreadable learner", unreadable, StartOutcome::dialog, {}, -1},
      {"refused sign-in", {{u"v2/student"_qs, 401}}, StartOutcome::navigated,
       {u"replace NavigationRoute.fetcher"_qs}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services = std::make_shared<FakeStartServices>();
    signInByToken();
    services->failWith = row.failures;
    EXPECT_EQ(decide(), row.outcome);
    EXPECT_EQ(navigations(), row.navigations);
    // The failure dialog and the cause go together: a row without an expected status has neither,
    // and the refused sign-in counts among those because it is answered by a navigation.
    EXPECT_EQ(services->failureDialogs.size(), row.causeStatus ? 1 : 0);
    if (!row.causeStatus) {
      EXPECT_FALSE(cause);
      continue;
    }
    ASSERT_TRUE(cause);
    // The cause is only an exception_ptr, so it has to be thrown again to be looked at. A
    // RequestException without a response means that there was no connection, and it counts as 0
    // here; the status is read only when a response exists. Any other exception is right only in
    // the row with -1.
    try {
      std::rethrow_exception(cause);
    } catch (const net::RequestException& failure) {
      EXPECT_EQ(failure.response() ? failure.statusCode() : 0, *row.causeStatus);
    } catch (const std::exception& failure) {
      EXPECT_EQ(*row.causeStatus, -1) << failure.what();
    }
    // "Neuladen" starts again.
    services->failureDialogs[0]();
    EXPECT_EQ(navigations(), QStringList({u"clear NavigationRoute.fetcher"_qs}));
  }
}

// No token is stored beforehand: the ticket is exchanged for one, and that token must be stored
// before the start route opens, because the next run reads it from there.
TEST_F(StartDecisionTest, TicketUnderGermanReopensTheStartScreenWithTheStoredToken) {
  EXPECT_EQ(decide(u"ABCD-EFGH-JKLM-NPQR"_qs), StartOutcome::navigated);
  const QStringList& log = services->log;
  EXPECT_LT(log.indexOf(u"store token token-of-ABCD-EFGH-JKLM-NPQR"_qs),
            log.indexOf(u"replace NavigationRoute.fetcher"_qs));
  // Nobody started a new screen here, so the run goes on to the learner's data.
  EXPECT_EQ(navigations(), QStringList({u"replace NavigationRoute.fetcher"_qs, kHome}));
}

TEST_F(StartDecisionTest, TicketUnderAnotherLanguageWaitsForTheLanguageScreen) {
  // The other ticket test leaves this value alone and sees no language screen; "hr" is what brings
  // it up here.
  services->preferred = u"hr"_qs;
  decide(u"ABCD-EFGH-JKLM-NPQR"_qs);
  const QStringList& log = services->log;
  const qsizetype screen = log.indexOf(u"language screen"_qs);
  ASSERT_GE(screen, 0);
  EXPECT_LT(log.indexOf(u"v2/student/language hr"_qs), screen);
  EXPECT_LT(screen, log.indexOf(u"(Weiter)"_qs));
  // The last learner request is the one to look at, since an earlier one would say nothing about
  // the time after the screen.
  EXPECT_LT(log.indexOf(u"(Weiter)"_qs), log.lastIndexOf(u"v2/student"_qs));  // the run continues after it
}

TEST_F(StartDecisionTest, FailedTicketIsSilentAndTheDecisionGoesOn) {
  // The key holds the path and the ticket, so only the exchange of this ticket fails. The run then
  // ends as a signed-out start without a ticket does, at the intro.
  services->failWith[u"v2/auth/auth-token ABCD-EFGH-JKLM-NPQR"_qs] = 404;
  EXPECT_EQ(decide(u"ABCD-EFGH-JKLM-NPQR"_qs), StartOutcome::navigated);
  EXPECT_EQ(navigations(), QStringList({kIntro}));
  EXPECT_TRUE(services->failureDialogs.isEmpty());
}

// Two decisions run over the same services. The later one wins and opens the home page; the
// earlier one still calls back, but with superseded, so whoever waits for it is not left hanging.
TEST_F(StartDecisionTest, SupersededRunFinishesButNoLongerNavigates) {
  signInByToken();
  services->delayMs[u"v2/student"_qs] = 50;
  std::optional<StartOutcome> first;
  StartDecision(services).start(std::nullopt, [&first](StartOutcome o, std::exception_ptr) { first = o; });
  services->delayMs[u"v2/student"_qs] = 0;
  EXPECT_EQ(decide(), StartOutcome::navigated);
  // Gives the first run time to end. Its callback writes to a local variable, so it has to come
  // before the test returns.
  settle(150);
  EXPECT_EQ(first, StartOutcome::superseded);
  // Both runs write to the same log, so a count of one proves that the first run did not open the
  // home page as well.
  EXPECT_EQ(services->log.count(kHome), 1) << services->log.join(u", "_qs).toStdString();
}

// This user is signed in without a stored token. The learner's record carries a ticket code, which
// is exchanged for a token in the same way as a ticket given at the start, and that token is
// stored.
TEST_F(StartDecisionTest, AccountUserGetsAnApiTokenFromTheLearnersTicket) {
  services->signedIn = true;
  services->learnerOnLoad.ticketCode = u"MURB-7K2Q-94XT"_qs;
  decide();
  EXPECT_TRUE(services->log.contains(u"v2/auth/auth-token MURB-7K2Q-94XT"_qs));
  EXPECT_EQ(services->storedToken, u"token-of-MURB-7K2Q-94XT"_qs);
}

TEST_F(StartDecisionTest, PushTokenIsRegisteredOnlyWhereThereIsOne) {
  signInByToken();
  decide();
  // The whole log is joined so that an entry with any push token would be found.
  EXPECT_FALSE(services->log.join(u',').contains(u"fcm-token"));

  services = std::make_shared<FakeStartServices>();
  signInByToken();
  services->pushService = true;
  services->push = u"fcm-7"_qs;
  services->failWith[u"v2/student/fcm-token fcm-7"_qs] = 500;
  decide();
  EXPECT_TRUE(services->log.contains(u"v2/student/fcm-token fcm-7"_qs));
  // A failed registration does bring up a failure dialog, unlike a failed education load. The job
  // runs on after the decision, so decide() waits a little longer before it returns.
  EXPECT_EQ(services->failureDialogs.size(), 1);
}

// Three retired codes are mapped to their successors, and a code that is still current, such as
// "hr", comes back unchanged.
TEST(StartLanguageCodes, RetiredCodesBecomeCurrent) {
  EXPECT_EQ(currentLanguageCode(u"iw"_qs), u"he"_qs);
  EXPECT_EQ(currentLanguageCode(u"in"_qs), u"id"_qs);
  EXPECT_EQ(currentLanguageCode(u"mo"_qs), u"ro"_qs);
  EXPECT_EQ(currentLanguageCode(u"hr"_qs), u"hr"_qs);
}

}  // namespace
