/*
 * Stands in for everything the ticket sign-in asks of the outside: lookups, token exchange,
 * learner, language and navigation. Requests are noted in one log in the order they happen, and
 * navigation and locale calls in fields of their own. A ticket lookup suspends on a PendingLookup
 * that the test finds in lookups and answers when it likes, so an older lookup can be answered
 * after a newer one. The other requests go on after one turn of the event loop. Failures are
 * scripted by status and thrown as real request exceptions.
 */
#pragma once
// The ticket sign-in's services as a recording fake: every lookup waits until the test answers
// it, so tests decide the order in which answers arrive.

#include "ticket_sign_in_services.h"

#include "request_exception.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace morvik::test {

// 0: no connection; another status: that answer; absent: the ticket's owner.
inline void failWithStatus(const QString& path, int status) {
  // Nothing is sent; the request only gives the exception its method and address.
  net::HttpRequest sent("GET", QUrl(u"http://127.0.0.1/"_qs + path));
  if (status == 0) throw net::RequestException(net::RequestFailureKind::connectionError, sent);
  net::HttpResponse answer;
  answer.statusCode = status;
  answer.data = "{\"message\":\"refused\"}";
  throw net::RequestException(net::RequestFailureKind::badResponse, sent, answer);
}

class PendingLookup : public QObject {
  Q_OBJECT
 public:
  explicit PendingLookup(QString code) : code(std::move(code)) {}
  QString code;
  std::optional<int> status;
  bool answered = false;
  // The result is stored before the signal goes out, because done may resume the waiting lookup at
  // once and it reads status straight away.
  void answer(std::optional<int> failure = std::nullopt) {
    status = failure;
    answered = true;
    emit done();
  }
 signals:
  void done();
};

class FakeTicketServices : public TicketSignInServices {
 public:
  QStringList log;
  // Shared by the test and the suspended lookup, so an entry stays valid for whichever needs it
  // longer.
  std::vector<std::shared_ptr<PendingLookup>> lookups;
  bool answerAtOnce = false;        // lookups answer without waiting for the test
  std::optional<int> lookupStatus;  // with answerAtOnce
  // The keys are the short names checked below, "auth-token" and "student"; other keys have no
  // effect.
  std::map<QString, int> failWith;  // by request: status (0: no connection)
  std::optional<QString> debugCode;
  QStringList locales;
  bool chosenLanguage = false;
  QList<NavigationRoute> replaced;
  int languageScreensOpened = 0;
  QString learnerLanguage = u"de"_qs;

  QCoro::Task<TicketOwner> getV2AuthTicket(QString code) override {
    log << u"GET v2/auth/ticket/"_qs + code;
    auto pending = std::make_shared<PendingLookup>(code);
    lookups.push_back(pending);
    if (answerAtOnce) pending->answer(lookupStatus);
    // Waiting is skipped when the answer is already in, since done has then been emitted and would
    // not come again.
    if (!pending->answered) co_await qCoro(pending.get(), &PendingLookup::done);
    if (pending->status) failWithStatus(u"v2/auth/ticket/"_qs + code, *pending->status);
    co_return TicketOwner{u"LENA"_qs, u"MUSTER-HUBER"_qs};
  }
  QCoro::Task<QString> postV2AuthAuthToken(QString ticket) override {
    log << u"POST v2/auth/auth-token "_qs + ticket;
    co_await nextTurn();
    if (failWith.count(u"auth-token"_qs)) failWithStatus(u"v2/auth/auth-token"_qs, failWith.at(u"auth-token"_qs));
    co_return u"token-1"_qs;
  }
  QCoro::Task<> setAuthToken(QString token) override {
    co_await nextTurn();
    // Logged after the turn, unlike the requests, so this entry shows that storing has finished
    // and not merely begun.
    log << u"stored "_qs + token;
  }
  QCoro::Task<> getV2Student() override {
    log << u"GET v2/student"_qs;
    co_await nextTurn();
    if (failWith.count(u"student"_qs)) failWithStatus(u"v2/student"_qs, failWith.at(u"student"_qs));
  }
  QCoro::Task<> patchV2StudentLanguagePreferred(QString languageCode) override {
    log << u"preferred language "_qs + languageCode;
    co_await nextTurn();
  }
  void setLocale(QString languageCode) override { locales << languageCode; }
  bool languageChosen() const override { return chosenLanguage; }
  std::optional<QString> debugLicense() override { return debugCode; }
  bool publicLearning() const override { return false; }
  void replaceRouteNamed(NavigationRoute route) override { replaced << route; }
  void openDifferentLanguageScreen() override { ++languageScreensOpened; }

 private:
  // A zero delay still goes through the event loop, so callers really suspend and cannot rely on
  // an immediate result.
  static QCoro::Task<> nextTurn() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }
};

}  // namespace morvik::test
