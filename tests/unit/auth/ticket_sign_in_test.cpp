// The ticket sign-in's look-ahead lookups and "Weiter", and the confirmation's exchange, over
// services whose answers the tests release one by one.

#include "fake_ticket_services.h"
#include "license_confirm_controller.h"
#include "license_sign_in_controller.h"
#include "preferred_locale.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

// Sixteen characters in four groups; with the three hyphens 19 long, the length the lookup count
// below relies on.
const QString kCode = u"MURB-7K2Q-94XT-L3NA"_qs;

// Gives queued continuations several turns to run. Needed before checking that something did not
// happen, where a QTRY check would pass at once without waiting.
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Each full code starts its own lookup as soon as it is set. An answer counts only if its code is
// still the current one, so the older lookup's failure must neither be reported nor end the wait
// of the pressed button.
TEST(LicenseSignInTest, EveryCodeGetsItsLookupAndOnlyTheCurrentOneCounts) {
  FakeTicketServices services;
  LicenseSignInController controller(services);
  QSignalSpy opened(&controller, &LicenseSignInController::confirmationRequested);
  // Fast typing: the first full code, then a second one, both in flight.
  controller.setCode(u"MURB-7K2Q"_qs);  // too short: no request
  controller.setCode(u"AAAA-BBBB-CCCC-DDDD"_qs);
  controller.setCode(kCode);
  // Two, as the short code sent nothing; stops the test because both entries are used below.
  ASSERT_EQ(services.lookups.size(), 2u);
  // The lookup for this code is still running, so the press waits for its answer.
  controller.next();
  controller.next();  // ignored while the first press runs
  EXPECT_TRUE(controller.busy());
  // The replaced slot's late answer changes nothing.
  services.lookups[0]->answer(500);
  settle();
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(controller.ticket(), QString());
  services.lookups[1]->answer();
  QTRY_COMPARE(opened.count(), 1);
  EXPECT_EQ(controller.ticket(), kCode);
  EXPECT_EQ(controller.firstname(), u"LENA"_qs);
  EXPECT_FALSE(controller.busy());
  // No third request: the press used the look-ahead's result.
  EXPECT_EQ(services.log.size(), 2);
}

TEST(LicenseSignInTest, TheDeveloperCodeIsShownAndLookedUpAtOnce) {
  FakeTicketServices services;
  // Must be set before the controller exists, because the constructor reads it; the checks below
  // follow without any turn of the event loop.
  services.debugCode = kCode;
  LicenseSignInController controller(services);
  EXPECT_EQ(controller.code(), kCode);
  EXPECT_EQ(services.log, QStringList{u"GET v2/auth/ticket/"_qs + kCode});
}

TEST(LicenseSignInTest, AFailedLookAheadIsRepeatedOnceOnNext) {
  FakeTicketServices services;
  LicenseSignInController controller(services);
  QSignalSpy opened(&controller, &LicenseSignInController::confirmationRequested);
  controller.setCode(kCode);
  services.lookups[0]->answer(0);  // offline
  // Lets the failure arrive before the press. Otherwise the press would meet a lookup still in
  // flight.
  settle();
  controller.next();
  // The press sends a new request in place of the failed one, and its answer alone decides the
  // outcome.
  QTRY_COMPARE(services.lookups.size(), 2u);
  services.lookups[1]->answer();  // back online
  QTRY_COMPARE(opened.count(), 1);
}

// The look-ahead fails silently and only the repeat started by next() is reported, hence a single
// signal for two failed lookups. In a lookup, status 500 means an unknown ticket, while 404 goes
// to the central dialog like being offline.
TEST(LicenseSignInTest, NextReportsWhatTheSecondAttemptFoundOnce) {
  const struct {
    const char* name;
    QString code;
    // No value where no request is expected.
    std::optional<int> status;  // of both lookups
    int tooShort, notFound, central;
  } cases[] = {
      {"empty", u""_qs, std::nullopt, 0, 0, 0},
      {"too short", u"MURB-7K2Q-94XT"_qs, std::nullopt, 1, 0, 0},
      {"seventeen pasted", u"MURB-7K2Q-94XT-L3NA-X"_qs, std::nullopt, 1, 0, 0},
      {"unknown ticket", kCode, 500, 0, 1, 0},
      {"not found is no ticket answer", kCode, 404, 0, 0, 1},
      {"offline", kCode, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTicketServices services;
    // Lookups are answered without the test releasing them, both with the same status.
    services.answerAtOnce = true;
    services.lookupStatus = c.status;
    LicenseSignInController controller(services);
    QSignalSpy tooShort(&controller, &LicenseSignInController::codeTooShort);
    QSignalSpy notFound(&controller, &LicenseSignInController::ticketNotFound);
    QSignalSpy central(&controller, &LicenseSignInController::failed);
    QSignalSpy opened(&controller, &LicenseSignInController::confirmationRequested);
    controller.setCode(c.code);
    controller.next();
    QTRY_VERIFY(!controller.busy());
    // Leaves room for a second report, which would make the counts below wrong.
    settle();
    EXPECT_EQ(tooShort.count(), c.tooShort);
    EXPECT_EQ(notFound.count(), c.notFound);
    EXPECT_EQ(central.count(), c.central);
    EXPECT_EQ(opened.count(), 0);
    // A code of the wrong length is never sent.
    EXPECT_EQ(services.lookups.size(), c.code.size() == 19 ? 2u : 0u);
  }
}

// Turkish is passed over and the second system language, Croatian, is taken as "hr". The second
// call must add nothing to the list.
TEST(LicenseSignInTest, TheSystemLanguageIsTakenOncePerScreen) {
  SystemLocales::setUiLanguages(QStringList{u"tr-TR"_qs, u"hr-HR"_qs});
  FakeTicketServices services;
  LicenseSignInController controller(services);
  controller.applyPreferredLanguage();
  controller.applyPreferredLanguage();
  EXPECT_EQ(services.locales, QStringList{u"hr"_qs});

  // after a sign-out the learner's language stays
  FakeTicketServices signedOut;
  // Marks the language as the learner's own choice, so the system's may not replace it.
  signedOut.chosenLanguage = true;
  LicenseSignInController afterSignOut(signedOut);
  afterSignOut.applyPreferredLanguage();
  EXPECT_TRUE(signedOut.locales.isEmpty());
  // The override is static and would otherwise reach the tests that run later.
  SystemLocales::setUiLanguages(std::nullopt);
}

struct SubmitCase {
  const char* name;
  QStringList system;
  // Maps the request that is to fail to its status, with 0 for being offline.
  std::map<QString, int> failWith;
  // The whole expected log in order, so it also shows which steps were not reached.
  QStringList log;
  QList<NavigationRoute> replaced;
  int languageScreens;
  int notFound, alreadyActivated, central;
};

// With a German system the stored token leads straight to the fetcher route. With a Croatian one
// the learner is loaded, the preferred language is set and the language screen opens instead of a
// route. In this exchange 404 means an unknown ticket and 409 one already bound, unlike the
// lookup, where 500 means unknown.
TEST(LicenseConfirmTest, SubmitExchangesTheTicketAndGoesOn) {
  const QString post = u"POST v2/auth/auth-token "_qs + kCode;
  const SubmitCase cases[] = {
      {"German system", {u"de-AT"_qs}, {}, {post, u"stored token-1"_qs}, {NavigationRoute::fetcher}, 0, 0, 0, 0},
      {"Croatian system",
       {u"hr-HR"_qs},
       {},
       {post, u"stored token-1"_qs, u"GET v2/student"_qs, u"preferred language hr"_qs},
       {},
       1, 0, 0, 0},
      {"unknown ticket", {u"de"_qs}, {{u"auth-token"_qs, 404}}, {post}, {}, 0, 1, 0, 0},
      {"bound already", {u"de"_qs}, {{u"auth-token"_qs, 409}}, {post}, {}, 0, 0, 1, 0},
      {"offline", {u"de"_qs}, {{u"auth-token"_qs, 0}}, {post}, {}, 0, 0, 0, 1},
      // The token stays stored when the learner cannot be loaded.
      {"learner load fails",
       {u"sl"_qs},
       {{u"student"_qs, 500}},
       {post, u"stored token-1"_qs, u"GET v2/student"_qs},
       {},
       0, 0, 0, 1},
  };
  for (const SubmitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each row before the controller is built, so no row sees the languages of the
    // one before.
    SystemLocales::setUiLanguages(c.system);
    FakeTicketServices services;
    services.failWith = c.failWith;
    LicenseConfirmController controller(services);
    controller.setProperty("ticket", kCode);
    QSignalSpy notFound(&controller, &LicenseConfirmController::ticketNotFound);
    QSignalSpy bound(&controller, &LicenseConfirmController::alreadyActivated);
    QSignalSpy central(&controller, &LicenseConfirmController::failed);
    controller.submit();
    // Comes while the first exchange is running and must be ignored: each expected log holds a
    // single POST.
    controller.submit();  // a double click exchanges once
    QTRY_VERIFY(!controller.busy());
    EXPECT_EQ(services.log, c.log);
    EXPECT_EQ(services.replaced, c.replaced);
    EXPECT_EQ(services.languageScreensOpened, c.languageScreens);
    EXPECT_EQ(notFound.count(), c.notFound);
    EXPECT_EQ(bound.count(), c.alreadyActivated);
    EXPECT_EQ(central.count(), c.central);
  }
  SystemLocales::setUiLanguages(std::nullopt);
}

// Only the shown names are changed; the properties keep the text as it was set. A letter after a
// hyphen becomes a capital, one after an apostrophe does not: "ANNA-MARIA" gives "Anna-Maria" but
// "O'NEILL" gives "O'neill".
TEST(LicenseConfirmTest, TheSentenceShowsTheNamesCapitalised) {
  FakeTicketServices services;
  LicenseConfirmController controller(services);
  controller.setProperty("firstname", u"ANNA-MARIA"_qs);
  controller.setProperty("surname", u"O'NEILL"_qs);
  EXPECT_EQ(controller.property("firstname").toString(), u"ANNA-MARIA"_qs);
  EXPECT_EQ(controller.shownFirstname(), u"Anna-Maria"_qs);
  EXPECT_EQ(controller.shownSurname(), u"O'neill"_qs);
}

}  // namespace
}  // namespace morvik::test

