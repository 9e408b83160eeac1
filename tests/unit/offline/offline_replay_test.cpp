// Replaying the queue: what leaves it, what stays and when it is tried again, what will never
// arrive, and for whom a row is sent.

#include "offline_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// A write that records work: every one is sent again.
const QString viewPath = QStringLiteral("/v2/student/learning-resources/7/view");
const QString goalPath = QStringLiteral("/v2/student/goal");

class OfflineReplayTest : public OfflineTest {
 protected:
  QString queueWrite(const QByteArray& method, const QString& path, net::Json body) {
    goOffline(method, path);
    const net::RequestException failure =
        failureOf(client->request(net::HttpRequest(method, url(path.mid(1)), net::Json::object(), std::move(body))));
    EXPECT_TRUE(failure.queued());
    return QString::fromLatin1(failure.request().headers.value("X-Request-ID"));
  }
  QString queueView() { return queueWrite("POST", viewPath, net::Json{{"seconds", 5}}); }
  void answerView(int status) { backend.addJsonRoute("POST", viewPath, status, "{}"); }
  void flush() { runTask(flusher->flush()); }
  QList<RecordedRequest> replaysTo(const QString& path) const {
    QList<RecordedRequest> replays;
    for (const RecordedRequest& request : requestsTo(path)) {
      if (request.hasHeader("X-Request-Retry")) replays << request;
    }
    return replays;
  }
  QList<RecordedRequest> replaysOf(const QString& id) const {
    QList<RecordedRequest> replays;
    for (const RecordedRequest& request : backend.requests()) {
      if (request.hasHeader("X-Request-Retry") && request.header("X-Request-ID") == id.toLatin1()) replays << request;
    }
    return replays;
  }
  void waitForReplays(const QString& path, int count) {
    QElapsedTimer timer;
    timer.start();
    while (replaysTo(path).size() < count && timer.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }
};

TEST_F(OfflineReplayTest, ReplayCarriesTheSameIdTheAttemptAndTheMomentItWasMade) {
  storedToken = "learner";
  const QString id = queueView();
  answerView(200);
  now = now.addSecs(3600);
  flush();

  const RecordedRequest replay = requestsTo(viewPath).back();
  EXPECT_EQ(replay.header("X-Request-ID"), id.toLatin1());
  EXPECT_EQ(replay.header("X-Request-Retry"), "1");
  EXPECT_EQ(replay.header("X-Queued-At"), "2026-12-01T10:00:00.000Z");
  EXPECT_EQ(replay.header("Authorization"), "AuthToken learner");
  EXPECT_EQ(replay.body, R"({"seconds":5})");
  EXPECT_TRUE(queued().isEmpty());
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes[0].queued.id, id);
  EXPECT_TRUE(outcomes[0].answer.has_value());
}

TEST(ReplayVerdict, RefusalsForGoodEndTheRowTemporaryOnesKeepItAndSomeEndTheRun) {
  using net::ReplayVerdict;
  const net::HttpRequest write("POST", QUrl(u"http://127.0.0.1/v2/student/goal"_qs));
  EXPECT_EQ(net::replayVerdictOf(nullptr), ReplayVerdict::delivered);
  const net::RequestException unanswered(net::RequestFailureKind::connectionError, write);
  EXPECT_EQ(net::replayVerdictOf(&unanswered), ReplayVerdict::keepAndEndRun);
  const std::pair<ReplayVerdict, std::vector<int>> expected[] = {
      {ReplayVerdict::refused, {400, 403, 404, 405, 409, 410, 413, 422}},
      {ReplayVerdict::keep, {408, 425, 500, 501, 505}},
      {ReplayVerdict::keepAndEndRun, {401, 429, 502, 503, 504}},
  };
  for (const auto& [verdict, statuses] : expected) {
    for (const int status : statuses) {
      net::HttpResponse answer;
      answer.statusCode = status;
      const net::RequestException refusal(net::RequestFailureKind::badResponse, write, answer);
      EXPECT_EQ(net::replayVerdictOf(&refusal), verdict) << status;
    }
  }
}

TEST(RetryDelay, TheServersRetryAfterWinsElseTheWaitDoublesUpToTenMinutes) {
  const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);
  net::HttpResponse plain;
  EXPECT_EQ(net::retryDelay(1, plain, now), std::chrono::seconds(5));
  EXPECT_EQ(net::retryDelay(2, plain, now), std::chrono::seconds(10));
  EXPECT_EQ(net::retryDelay(4, plain, now), std::chrono::seconds(40));
  EXPECT_EQ(net::retryDelay(40, plain, now), std::chrono::minutes(10));
  net::HttpResponse asked;
  asked.headers.set("Retry-After", "120");
  EXPECT_EQ(net::retryDelay(9, asked, now), std::chrono::seconds(120));
  asked.headers.set("Retry-After", "Thu, 17 Dec 2026 09:01:30 GMT");
  EXPECT_EQ(net::retryDelay(1, asked, now), std::chrono::seconds(90));
  asked.headers.set("Retry-After", "9999999");
  EXPECT_EQ(net::retryDelay(1, asked, now), std::chrono::hours(24));
}

// What the server's answer does to the row: delivered, given up for the learner to see, or kept
// with its attempt counted and a back-off.
TEST_F(OfflineReplayTest, EachAnswerOfTheServerDecidesWhetherTheRowStays) {
  struct Case {
    int status;
    enum { gone, givenUp, kept } expected;
    net::UndeliveredWrite::Reason reason = net::UndeliveredWrite::Reason::refused;
  };
  const Case cases[] = {
      {200, Case::gone},    {204, Case::gone},
      {400, Case::givenUp}, {404, Case::givenUp},
      {409, Case::givenUp, net::UndeliveredWrite::Reason::stale},
      {422, Case::givenUp}, {401, Case::kept},
      {429, Case::kept},    {500, Case::kept},
      {503, Case::kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const QString id = queueView();
    answerView(c.status);
    flush();
    const QList<net::QueuedRequest> rows = queued();
    const QList<net::UndeliveredWrite> lost = undelivered();
    switch (c.expected) {
      case Case::gone:
        EXPECT_TRUE(rows.isEmpty());
        EXPECT_TRUE(lost.isEmpty());
        break;
      case Case::givenUp:
        EXPECT_TRUE(rows.isEmpty());
        ASSERT_EQ(lost.size(), 1);
        EXPECT_EQ(lost[0].id, id);
        EXPECT_EQ(lost[0].reason, c.reason);
        EXPECT_EQ(lost[0].status, c.status);
        EXPECT_EQ(lost[0].url, url(viewPath.mid(1)));
        EXPECT_EQ(lost[0].queuedAt, now);
        EXPECT_EQ(status->undeliveredWrites().size(), 1);  // the learner is shown it
        break;
      case Case::kept:
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].retryCount, 1);
        EXPECT_EQ(rows[0].lastAttemptAt, now);
        EXPECT_GT(rows[0].notBefore, now);
        EXPECT_TRUE(lost.isEmpty());
        break;
    }
    runTask(queue->removeAllRequests());
  }
}

// The gateway answers 503 while the back-end restarts: the writes wait for its Retry-After, are
// tried again on time and arrive once each.
TEST_F(OfflineReplayTest, ServerUnavailableThreeTimesThenEveryRowArrivesOnce) {
  storedToken = "learner";
  const QString first = queueWrite("POST", u"/v2/student/question/answers"_qs, net::Json{{"answer", 0}});
  for (int i = 1; i < 3; ++i) queueWrite("POST", u"/v2/student/question/answers"_qs, net::Json{{"answer", i}});
  queueWrite("PATCH", goalPath, net::Json{{"percentage", 0.8}});
  backend.addJsonRoute("POST", "/v2/student/question/answers", 204, "");
  backend.addJsonRoute("PATCH", goalPath, 200, "{}");
  faults->unavailableFor(3, true, 2);

  flush();  // the first row meets a 503, which ends the run
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled.back().first, std::chrono::seconds(2));
  EXPECT_EQ(queued().size(), 4);
  runScheduledRetry();
  runScheduledRetry();
  EXPECT_EQ(queued().size(), 4);
  runScheduledRetry();  // the gateway lets them through now

  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(undelivered().isEmpty());
  EXPECT_EQ(faults->applied("POST", u"/v2/student/question/answers"_qs), 3);
  EXPECT_EQ(faults->applied("PATCH", goalPath), 1);
  EXPECT_EQ(replaysOf(first).back().header("X-Request-Retry"), "4");
}

// Without an answer the next connection is the trigger: every attempt is counted on its row, no
// back-off holds it, and no number of attempts drops it.
TEST_F(OfflineReplayTest, AFlappingLinkCountsAttemptsPerRowAndLosesNothing) {
  const QString id = queueView();
  queueView();
  for (int flap = 1; flap <= 12; ++flap) {
    now = now.addSecs(30);
    flush();
  }
  QList<net::QueuedRequest> rows = queued();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].retryCount, 12);
  EXPECT_EQ(rows[0].lastAttemptAt, now);
  EXPECT_FALSE(rows[0].notBefore.isValid());
  EXPECT_EQ(rows[1].retryCount, 0);  // the run ends at the first write without an answer
  EXPECT_TRUE(scheduled.empty());

  answerView(200);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(replaysOf(id).back().header("X-Request-Retry"), "13");
}

TEST_F(OfflineReplayTest, ARowNotSentWithinSevenDaysIsGivenUpAndShown) {
  storedToken = "learner-a";
  const QString id = queueView();
  storedToken = "learner-b";  // every row ages, also one of an account not signed in
  answerView(200);
  backend.clearRequests();
  now = now.addDays(7);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(requestsTo(viewPath).isEmpty());
  ASSERT_EQ(undelivered().size(), 1);
  EXPECT_EQ(undelivered()[0].id, id);
  EXPECT_EQ(undelivered()[0].reason, net::UndeliveredWrite::Reason::expired);
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes[0].givenUp, net::UndeliveredWrite::Reason::expired);
}

// The goal was changed on the phone after the offline change was made: the server refuses the
// older state, which the learner is shown, and keeps its own.
TEST_F(OfflineReplayTest, AStaleStateIsRefusedAndShown) {
  storedToken = "learner";
  const QString id = queueWrite("PATCH", goalPath, net::Json{{"percentage", 0.5}});
  backend.addJsonRoute("PATCH", goalPath, 200, "{}");
  now = now.addSecs(3600);
  net::HttpClientSetup phoneSetup = setup;
  phoneSetup.offlineQueue = nullptr;
  phoneSetup.offlineStatus = nullptr;
  const auto phone = net::buildHttpClient(phoneSetup);
  runTask(phone->patch(url(goalPath.mid(1)), net::Json{{"percentage", 0.9}}));
  now = now.addSecs(60);

  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(faults->applied("PATCH", goalPath), 1);  // the phone's
  ASSERT_EQ(undelivered().size(), 1);
  EXPECT_EQ(undelivered()[0].id, id);
  EXPECT_EQ(undelivered()[0].reason, net::UndeliveredWrite::Reason::stale);
}

// The server applied the write, but its answer was lost (it did not come in time, or the
// connection closed): the replay with the same id gets the first answer; the write is applied once.
TEST_F(OfflineReplayTest, AnAnswerLostAfterTheServerAppliedItLeavesTheWriteAppliedOnce) {
  const QString answers = QStringLiteral("/v2/student/question/answers");
  backend.addJsonRoute("POST", answers, 204, "");
  setup.timeouts.transfer = std::chrono::milliseconds(300);
  client = net::buildHttpClient(setup);
  faults->stallOnce();
  const net::RequestException timedOut = failureOf(client->post(url(answers.mid(1)), net::Json{{"answer", 1}}));
  EXPECT_EQ(timedOut.kind(), net::RequestFailureKind::receiveTimeout);
  EXPECT_TRUE(timedOut.queued());
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(replaysTo(answers).size(), 1);
  EXPECT_EQ(faults->applied("POST", answers), 1);

  queueWrite("POST", answers, net::Json{{"answer", 2}});
  backend.addJsonRoute("POST", answers, 204, "");
  faults->closeAfterApplyingOnce();
  flush();
  EXPECT_EQ(queued().size(), 1);
  EXPECT_EQ(faults->applied("POST", answers), 2);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(replaysTo(answers).size(), 3);
  EXPECT_EQ(faults->applied("POST", answers), 2);
}

TEST_F(OfflineReplayTest, AFreshCredentialIsTriedOnceAfterA401) {
  queueView();
  answerView(200);
  faults->unauthorizedOnce();
  refreshGivesCredential = true;
  flush();
  EXPECT_EQ(credentialRefreshes, 1);
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(replaysTo(viewPath).back().header("X-Request-Retry"), "2");

  // Without a fresh credential the write waits.
  queueView();
  answerView(200);
  faults->unauthorizedOnce();
  refreshGivesCredential = false;
  flush();
  ASSERT_EQ(queued().size(), 1);
  EXPECT_GT(queued()[0].notBefore, now);
  EXPECT_TRUE(undelivered().isEmpty());
}

// A row is read again just before it is sent: one replaced meanwhile by a newer state that
// reached the server is not sent over it.
TEST_F(OfflineReplayTest, ANewerStateThatArrivedDuringTheRunIsNotOverwritten) {
  queueView();
  queueWrite("PATCH", goalPath, net::Json{{"percentage", 0.5}});
  ScriptedResponse slow;
  slow.body = "{}";
  slow.delay = std::chrono::milliseconds(300);
  backend.addRoute("POST", viewPath, slow);
  backend.addJsonRoute("PATCH", goalPath, 200, "{}");
  std::optional<QCoro::Task<net::HttpResponse>> newer;
  QObject::connect(&backend, &FakeBackend::requestReceived, [&](const RecordedRequest& request) {
    if (request.path == viewPath && !newer) newer = client->patch(url(goalPath.mid(1)), net::Json{{"percentage", 0.9}});
  });
  flush();
  EXPECT_TRUE(queued().isEmpty());
  ASSERT_EQ(requestsTo(goalPath).size(), 2);  // the failed one and the newer one
  EXPECT_TRUE(replaysTo(goalPath).isEmpty());
}

// Learner A signs out while a replay of theirs is under way and B signs in: A's next row is not
// sent, and no request ever carries A's write with B's credential.
TEST_F(OfflineReplayTest, ARowGoesOutOnlyUnderTheAccountThatMadeIt) {
  storedToken = "learner-a";
  queueView();
  queueView();
  ScriptedResponse slow;
  slow.body = "{}";
  slow.delay = std::chrono::milliseconds(200);
  backend.addRoute("POST", viewPath, slow);
  QObject::connect(&backend, &FakeBackend::requestReceived, [this](const RecordedRequest& request) {
    if (request.hasHeader("X-Request-Retry")) storedToken = "learner-b";
  });
  flush();
  ASSERT_EQ(replaysTo(viewPath).size(), 1);
  EXPECT_EQ(replaysTo(viewPath)[0].header("Authorization"), "AuthToken learner-a");
  EXPECT_EQ(queued().size(), 1);

  // Even a replay that passed the check a moment before the credential changed stays in.
  net::HttpRequest replay = queued()[0].request;
  replay.headers.set("X-Request-Retry", "1");
  replay.replayAccount = queued()[0].account;
  backend.clearRequests();
  const net::RequestException refused = failureOf(client->request(replay));
  EXPECT_EQ(refused.kind(), net::RequestFailureKind::cancel);
  EXPECT_TRUE(backend.requests().isEmpty());

  storedToken = "learner-a";
  flush();
  EXPECT_TRUE(queued().isEmpty());
}

// Sign-out stops the replay first: suspending waits for the run under way and holds the next.
TEST_F(OfflineReplayTest, SuspendingWaitsForTheRunAndHoldsTheNextOne) {
  queueView();
  queueView();
  ScriptedResponse slow;
  slow.body = "{}";
  slow.delay = std::chrono::milliseconds(100);
  backend.addRoute("POST", viewPath, slow);
  auto running = flusher->flush();
  waitForReplays(viewPath, 1);
  runTask(flusher->suspend());
  EXPECT_FALSE(flusher->isRunning());
  EXPECT_EQ(replaysTo(viewPath).size(), 1);  // the write under way was finished, the next not sent
  EXPECT_EQ(queued().size(), 1);
  runTask(std::move(running));

  flush();
  EXPECT_EQ(queued().size(), 1);
  flusher->resume();
  flush();
  EXPECT_TRUE(queued().isEmpty());
}

// What the offline notice shows: no answer makes the back-end unreachable, with the writes that
// wait; an answer below 500, or a flush that empties the queue, ends it; a 5xx changes nothing.
TEST_F(OfflineReplayTest, StatusFollowsTheAnswersAndTheQueue) {
  int changes = 0;
  QObject::connect(status.get(), &net::OfflineStatus::changed, [&changes] { ++changes; });
  queueView();
  queueView();
  EXPECT_TRUE(status->backendUnreachable());
  EXPECT_EQ(status->pendingWrites(), 2);

  goOffline("GET", "/v2/student");
  failureOf(client->get(url("v2/student")));  // a read without an answer keeps it
  EXPECT_TRUE(status->backendUnreachable());
  backend.addJsonRoute("GET", "/v2/student", 503, "{}");
  failureOf(client->get(url("v2/student")));  // a gateway's 503 too
  EXPECT_TRUE(status->backendUnreachable());

  backend.addJsonRoute("GET", "/v2/student", 404, "{}");
  failureOf(client->get(url("v2/student")));  // an error status below 500 is an answer
  EXPECT_FALSE(status->backendUnreachable());
  EXPECT_EQ(status->pendingWrites(), 2);
  backend.addJsonRoute("GET", "/v2/student", 500, "{}");
  failureOf(client->get(url("v2/student")));
  EXPECT_FALSE(status->backendUnreachable());

  answerView(200);
  flush();
  EXPECT_FALSE(status->backendUnreachable());
  EXPECT_EQ(status->pendingWrites(), 0);
  EXPECT_GT(changes, 0);
}

TEST_F(OfflineReplayTest, AnswersMeetingAServerErrorStayForTheNextRun) {
  const QString path = QStringLiteral("/v2/student/question/answers");
  goOffline("POST", path);
  failureOf(client->post(url(path.mid(1)), net::Json{{"answers", 1}}));
  backend.addJsonRoute("POST", path, 503, "{}");
  flush();
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().retryCount, 1);
  backend.addJsonRoute("POST", path, 400, "{}");
  flush();  // still within its back-off
  EXPECT_EQ(queued().size(), 1);
  runScheduledRetry();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_EQ(undelivered().size(), 1);
}

TEST_F(OfflineReplayTest, OverlappingFlushesSendEachRowOnce) {
  queueView();
  queueView();
  ScriptedResponse slow;
  slow.body = "{}";
  slow.delay = std::chrono::milliseconds(50);
  backend.addRoute("POST", viewPath, slow);
  backend.clearRequests();

  auto first = flusher->flush();
  auto second = flusher->flush();  // asks for one more run after the first
  auto third = flusher->flush();
  EXPECT_TRUE(flusher->isRunning());
  runTask(std::move(first));
  runTask(std::move(second));
  runTask(std::move(third));

  EXPECT_EQ(requestsTo(viewPath).size(), 2);
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_FALSE(flusher->isRunning());
}

TEST_F(OfflineReplayTest, OnlyTheCurrentAccountsRowsAreReplayed) {
  storedToken = "learner-a";
  queueView();
  storedToken = "learner-b";
  answerView(200);
  backend.clearRequests();
  flush();
  EXPECT_TRUE(requestsTo(viewPath).isEmpty());
  EXPECT_EQ(queued().size(), 1);

  storedToken = "learner-a";
  flush();
  EXPECT_EQ(requestsTo(viewPath).size(), 1);
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, JsonStringBodyIsSentAgainAsJson) {
  goOffline("PUT", "/v2/student/note");
  failureOf(client->put(url("v2/student/note"), net::Json("a note")));
  backend.addJsonRoute("PUT", "/v2/student/note", 200, "{}");
  backend.clearRequests();
  flush();
  ASSERT_EQ(requestsTo("/v2/student/note").size(), 1);
  EXPECT_EQ(requestsTo("/v2/student/note").front().body, QByteArray(R"("a note")"));
}

TEST_F(OfflineReplayTest, NothingIsSentWithoutAConnection) {
  queueView();
  answerView(200);
  backend.clearRequests();
  connectivity->current = {net::ConnectionKind::none};
  flush();
  EXPECT_TRUE(requestsTo(viewPath).isEmpty());
  EXPECT_EQ(queued().front().retryCount, 0);
}

TEST_F(OfflineReplayTest, CredentialParametersTakeTheirCurrentValue) {
  const QString path = QStringLiteral("/v2/exam-computer/question-answer");
  goOffline("POST", path);
  failureOf(
      client->post(url(path.mid(1)), net::Json::object(), net::Json{{"examComputerToken", "old-code"}, {"page", 2}}));
  backend.addJsonRoute("POST", path, 200, "{}");

  examCode = "current-code";
  flush();
  const RecordedRequest replay = requestsTo(path).back();
  EXPECT_EQ(replay.query.queryItemValue("examComputerToken"), "current-code");
  EXPECT_EQ(replay.query.queryItemValue("page"), "2");

  // Without a current value the write cannot be sent for anyone: given up, not sent bare.
  goOffline("POST", path);
  failureOf(client->post(url(path.mid(1)), net::Json::object(), net::Json{{"examComputerToken", "old"}}));
  backend.addJsonRoute("POST", path, 200, "{}");
  backend.clearRequests();
  examCode.reset();
  flush();
  EXPECT_TRUE(requestsTo(path).isEmpty());
  EXPECT_TRUE(queued().isEmpty());
  ASSERT_EQ(undelivered().size(), 1);
  EXPECT_EQ(undelivered()[0].reason, net::UndeliveredWrite::Reason::noAccess);
}

}  // namespace
