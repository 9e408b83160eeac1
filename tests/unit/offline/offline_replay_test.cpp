// Replaying the queue: what leaves it, what stays, what is dropped, and for whom.

#include "offline_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

const QString goalPath = QStringLiteral("/v2/student/goal");

class OfflineReplayTest : public OfflineTest {
 protected:
  QString queueGoal() {
    goOffline("PATCH", goalPath);
    const net::RequestException failure = failureOf(client->patch(url("v2/student/goal"), net::Json{{"goal", 5}}));
    return QString::fromLatin1(failure.request().headers.value("X-Request-ID"));
  }
  void answerGoal(int status) { backend.addJsonRoute("PATCH", goalPath, status, "{}"); }
  void flush() { runTask(flusher->flush()); }
};

TEST_F(OfflineReplayTest, ReplayCarriesTheSameIdAndTheAttemptAndEmptiesTheQueue) {
  storedToken = "learner";
  const QString id = queueGoal();
  answerGoal(200);
  flush();

  const RecordedRequest replay = requestsTo(goalPath).back();
  EXPECT_EQ(replay.header("X-Request-ID"), id.toLatin1());
  EXPECT_EQ(replay.header("X-Request-Retry"), "1");
  EXPECT_EQ(replay.header("Authorization"), "AuthToken learner");
  EXPECT_EQ(replay.body, R"({"goal":5})");
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, AnyAnswerOfTheServerEndsTheRow) {
  for (const int status : {409, 422, 500, 503}) {
    queueGoal();
    answerGoal(status);
    flush();
    EXPECT_TRUE(queued().isEmpty()) << status;
  }
}

TEST_F(OfflineReplayTest, NoConnectionAgainKeepsTheRowWithItsCountRaised) {
  const QString id = queueGoal();
  flush();  // still offline
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().retryCount, 1);
  flush();
  EXPECT_EQ(queued().front().retryCount, 2);

  answerGoal(200);
  flush();
  const RecordedRequest replay = requestsTo(goalPath).back();
  EXPECT_EQ(replay.header("X-Request-Retry"), "3");
  EXPECT_EQ(replay.header("X-Request-ID"), id.toLatin1());
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, RunEndsAtTheFirstWriteThatFindsNoConnection) {
  queueGoal();
  queueGoal();
  flush();
  const QList<net::QueuedRequest> rows = queued();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].retryCount, 1);
  EXPECT_EQ(rows[1].retryCount, 0);
}

TEST_F(OfflineReplayTest, DroppedAfterTenAttemptsOrSevenDays) {
  queueGoal();
  for (int attempt = 1; attempt < net::OfflineQueueFlusher::maximumAttempts; ++attempt) flush();
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().retryCount, 9);
  flush();
  EXPECT_TRUE(queued().isEmpty());

  queueGoal();
  answerGoal(200);
  backend.clearRequests();
  now = now.addDays(7);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(requestsTo(goalPath).isEmpty());
}

TEST_F(OfflineReplayTest, OverlappingFlushesSendEachRowOnce) {
  queueGoal();
  queueGoal();
  ScriptedResponse slow;
  slow.body = "{}";
  slow.delay = std::chrono::milliseconds(50);
  backend.addRoute("PATCH", goalPath, slow);
  backend.clearRequests();

  auto first = flusher->flush();
  auto second = flusher->flush();  // asks for one more run after the first
  auto third = flusher->flush();
  EXPECT_TRUE(flusher->isRunning());
  runTask(std::move(first));
  runTask(std::move(second));
  runTask(std::move(third));

  EXPECT_EQ(requestsTo(goalPath).size(), 2);
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_FALSE(flusher->isRunning());
}

TEST_F(OfflineReplayTest, OnlyTheCurrentAccountsRowsAreReplayed) {
  storedToken = "learner-a";
  queueGoal();
  storedToken = "learner-b";
  answerGoal(200);
  backend.clearRequests();
  flush();
  EXPECT_TRUE(requestsTo(goalPath).isEmpty());
  EXPECT_EQ(queued().size(), 1);

  storedToken = "learner-a";
  flush();
  EXPECT_EQ(requestsTo(goalPath).size(), 1);
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, RowsOfAnotherAccountExpireToo) {
  storedToken = "learner-a";
  queueGoal();
  storedToken = "learner-b";
  backend.clearRequests();
  now = now.addDays(7);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(requestsTo(goalPath).isEmpty());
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
  queueGoal();
  answerGoal(200);
  backend.clearRequests();
  connectivity->current = {net::ConnectionKind::none};
  flush();
  EXPECT_TRUE(requestsTo(goalPath).isEmpty());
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

  // Without a current value the write cannot be sent for anyone: dropped, not sent bare.
  goOffline("POST", path);
  failureOf(client->post(url(path.mid(1)), net::Json::object(), net::Json{{"examComputerToken", "old"}}));
  backend.addJsonRoute("POST", path, 200, "{}");
  backend.clearRequests();
  examCode.reset();
  flush();
  EXPECT_TRUE(requestsTo(path).isEmpty());
  EXPECT_TRUE(queued().isEmpty());
}

}  // namespace
