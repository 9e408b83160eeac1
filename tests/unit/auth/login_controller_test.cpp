// The e-mail and Google sign-in's one handler: what each outcome shows, and that the overlay
// always goes.

#include "login_controller.h"

#include "account_service.h"
#include "request_exception.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

// A bare signal used as a gate: a coroutine that awaits fired() stays suspended until the test
// emits it, so the tests decide the order in which pending work ends.
class Release : public QObject {
  Q_OBJECT
 signals:
  void fired();
};

// Records each call in log and answers as the flags say. A suspended coroutine here still uses the
// members after it resumes, so the object has to outlive the work it started; the tests therefore
// declare it before the controller.
class FakeLoginServices : public LoginServices {
 public:
  QStringList log;
  QString failureCode;        // an account-service failure with this code
  bool networkFailure = false;
  bool signedIn = false;
  bool googleAccount = true;  // false: cancelled
  Release googleDone;         // the browser flow ends when fired
  Release clock;              // the 3 s reset fires when fired
  QList<NavigationRoute> replaced;

  // The call is logged before the suspension, so a failing attempt counts as sent too. The zero
  // sleep makes the outcome arrive through the event loop instead of inside the caller's own call,
  // and signedIn is set only when fail() did not throw.
  QCoro::Task<> signInWithMail(QString email, QString password) override {
    log << email + u"/"_qs + password;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    fail();
    signedIn = true;
  }
  // Waits for googleDone without a time limit. An emission before this await is lost, so the test
  // must start the sign-in first and fire afterwards.
  QCoro::Task<bool> signInWithGoogle() override {
    log << u"google"_qs;
    co_await qCoro(&googleDone, &Release::fired);
    fail();
    signedIn = googleAccount;
    co_return googleAccount;
  }
  bool isSignedIn() const override { return signedIn; }
  void replaceRouteNamed(NavigationRoute route) override { replaced << route; }
  // Logs the requested delay, such as "wait 3000", but ends only when clock is fired: the tests
  // check the length without spending the time.
  QCoro::Task<> wait(std::chrono::milliseconds delay) override {
    log << u"wait "_qs + QString::number(delay.count());
    co_await qCoro(&clock, &Release::fired);
  }

 private:
  // The network failure wins when both are set. The text given to AccountAuthException comes back
  // in the message of the "unknown code" row.
  void fail() {
    if (networkFailure)
      throw net::RequestException(net::RequestFailureKind::connectionError,
                                  net::HttpRequest("POST", QUrl(u"http://127.0.0.1/identity"_qs)));
    if (!failureCode.isEmpty()) throw net::AccountAuthException(failureCode, "the service's words");
  }
};

TEST(LoginControllerTest, EveryOutcomeOfTheMailSignIn) {
  const struct {
    const char* name;
    QString email, password, code;
    bool network;
    QString title;      // of the information dialog
    QString message;
    int central;        // failures for the central dialog
    bool toStart;
    // Expected log of the fake; an empty list means that the account service was never called.
    QStringList sent;
  } cases[] = {
      {"signed in", u"a@b.at"_qs, u"pw"_qs, u""_qs, false, u""_qs, u""_qs, 0, true, {u"a@b.at/pw"_qs}},
      {"both empty: the mail first", u""_qs, u""_qs, u""_qs, false, u""_qs, u""_qs, 1, false, {}},
      {"no password", u"a@b.at"_qs, u""_qs, u""_qs, false, u""_qs, u""_qs, 1, false, {}},
      // Blanks are text: sent as typed.
      {"blanks", u" "_qs, u" "_qs, u""_qs, false, u""_qs, u""_qs, 0, true, {u" / "_qs}},
      {"wrong password", u"a@b.at"_qs, u"x"_qs, u"wrong-password"_qs, false, u"Falsches Passwort"_qs,
       u"Das Passwort, welches du eingegeben hast, ist nicht korrekt."_qs, 0, false, {u"a@b.at/x"_qs}},
      {"unknown code", u"a@b.at"_qs, u"x"_qs, u"too-many-requests"_qs, false, u"Unbekannter Fehler"_qs,
       u"Ein unbekannter Fehler ist aufgetreten: too-many-requests - the service's words"_qs, 0, false,
       {u"a@b.at/x"_qs}},
      {"network", u"a@b.at"_qs, u"x"_qs, u""_qs, true, u""_qs, u""_qs, 1, false, {u"a@b.at/x"_qs}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoginServices services;
    services.failureCode = c.code;
    services.networkFailure = c.network;
    // Services and controller are new for each row, so no signal or login state carries over.
    LoginController controller(services);
    QSignalSpy messages(&controller, &LoginController::messageShown);
    QSignalSpy central(&controller, &LoginController::failed);
    QSignalSpy loading(&controller, &LoginController::loadingChanged);
    // The spies are connected before this call because loading may already change inside it.
    controller.signInWithMail(c.email, c.password);
    QTRY_VERIFY(!controller.loading());
    // One change on and one off. The rows with a missing field expect both as well, although
    // nothing is sent for them.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(services.log, c.sent);
    EXPECT_EQ(services.replaced.size(), c.toStart ? 1 : 0);
    EXPECT_EQ(central.count(), c.central);
    // Has to stop the test on a mismatch, because messages[0] is read next.
    ASSERT_EQ(messages.count(), c.title.isEmpty() ? 0 : 1);
    if (!c.title.isEmpty()) {
      EXPECT_EQ(messages[0][0].toString(), c.title);
      EXPECT_EQ(messages[0][1].toString(), c.message);
    }
  }
}

// The table above only counts central failures; this one looks at the title to tell which of the
// two missing fields was reported.
TEST(LoginControllerTest, TheEmptyMailIsReportedBeforeTheEmptyPassword) {
  FakeLoginServices services;
  LoginController controller(services);
  QSignalSpy central(&controller, &LoginController::failed);
  controller.signInWithMail({}, {});
  QTRY_COMPARE(central.count(), 1);
  EXPECT_EQ(central[0][0].toMap().value(u"title"_qs).toString(), u"Keine E-Mail"_qs);
}

TEST(LoginControllerTest, TheGoogleOverlayGoesAfterThreeSecondsAndTheFlowMayStillSucceed) {
  FakeLoginServices services;
  LoginController controller(services);
  controller.signInWithGoogle();
  // No event loop has run since the call, so the overlay and the three-second wait must both have
  // started inside signInWithGoogle() itself.
  EXPECT_TRUE(controller.loading());
  EXPECT_TRUE(services.log.contains(u"wait 3000"_qs));
  // The clock fires while googleDone is still pending: the overlay must go although the browser
  // flow is unfinished.
  emit services.clock.fired();
  QTRY_VERIFY(!controller.loading());
  // Now the browser flow ends with an account. The start route must still open, and the overlay
  // must not come back.
  emit services.googleDone.fired();
  QTRY_COMPARE(services.replaced.size(), 1);
  EXPECT_FALSE(controller.loading());
}

// Cancelling is an ordinary false result, not an exception, so neither the dialog nor the central
// failure signal may fire and no route is replaced.
TEST(LoginControllerTest, ACancelledGoogleSignInShowsNothing) {
  FakeLoginServices services;
  services.googleAccount = false;
  LoginController controller(services);
  QSignalSpy messages(&controller, &LoginController::messageShown);
  QSignalSpy central(&controller, &LoginController::failed);
  controller.signInWithGoogle();
  emit services.googleDone.fired();
  QTRY_VERIFY(!controller.loading());
  EXPECT_TRUE(services.replaced.isEmpty());
  EXPECT_EQ(messages.count() + central.count(), 0);
  // The three-second wait is still suspended on services.clock at this point. Firing it and
  // turning the event loop for 20 ms lets it finish while controller and services still exist.
  emit services.clock.fired();  // the reset ends before the services go
  QTest::qWait(20);
}

// Destroys the controller while both the browser flow and the reset are suspended, then ends them
// in turn. The reset must not touch the destroyed controller, and the sign-in must still replace
// the route once.
TEST(LoginControllerTest, TheResetIsSkippedOnceTheScreenIsGone) {
  FakeLoginServices services;
  auto controller = std::make_unique<LoginController>(services);
  controller->signInWithGoogle();
  controller.reset();
  emit services.clock.fired();  // nothing left to reset
  emit services.googleDone.fired();
  QTRY_COMPARE(services.replaced.size(), 1);
}

}  // namespace
}  // namespace morvik::test

#include "login_controller_test.moc"
