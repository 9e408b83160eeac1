// Replaying the queue: what leaves it, what stays, what is dropped, and for whom.

#include "offline_fixture.h"

#include <QElapsedTimer>

using namespace morvik;
using namespace morvik::test;

namespace {

// A write that records work: every one is sent again.
const QString viewPath = QStringLiteral("/v2/student/learning-resources/7/view");

class OfflineReplayTest : public OfflineTest {
 protected:
  QString queueView() {
    goOffline("POST", viewPath);
    const net::RequestException failure = failureOf(client->post(url(viewPath.mid(1)), net::Json{{"seconds", 5}}));
    return QString::fromLatin1(failure.request().headers.value("X-Request-ID"));
  }
  void answerView(int status) { backend.addJsonRoute("POST", viewPath, status, "{}"); }
  void flush() { runTask(flusher->flush()); }
};

TEST_F(OfflineReplayTest, ReplayCarriesTheSameIdAndTheAttemptAndEmptiesTheQueue) {
  storedToken = "learner";
  const QString id = queueView();
  answerView(200);
  flush();

  const RecordedRequest replay = requestsTo(viewPath).back();
  EXPECT_EQ(replay.header("X-Request-ID"), id.toLatin1());
  EXPECT_EQ(replay.header("X-Request-Retry"), "1");
  EXPECT_EQ(replay.header("Authorization"), "AuthToken learner");
  EXPECT_EQ(replay.body, R"({"seconds":5})");
  EXPECT_TRUE(queued().isEmpty());
}

// The warnings of the networking category while it lives.
class NetWarnings {
 public:
  NetWarnings() {
    lines().clear();
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (type == QtWarningMsg && qstrcmp(context.category, "morvik.net") == 0) lines() << text;
    });
  }
  ~NetWarnings() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList recorded;
    return recorded;
  }

 private:
  QtMessageHandler previous_;
};

TEST_F(OfflineReplayTest, AnyAnswerOfTheServerEndsTheRowAndARefusalIsLoggedWithItsStatus) {
  for (const int status : {200, 409, 422, 500, 503}) {
    const QString id = queueView();
    answerView(status);
    const NetWarnings warnings;
    flush();
    EXPECT_TRUE(queued().isEmpty()) << status;
    if (status == 200) {
      EXPECT_TRUE(NetWarnings::lines().isEmpty());
      continue;
    }
    ASSERT_EQ(NetWarnings::lines().size(), 1) << status;
    EXPECT_EQ(NetWarnings::lines()[0], u"FlushOfflineQueue: Retry #1: Refused "_qs + id + u' ' +
                                           url(viewPath.mid(1)).toString() + u" with status "_qs +
                                           QString::number(status));
  }
}

// What the offline notice shows: no answer makes the back-end unreachable, with the writes that
// wait; any answer of the server, or a flush that empties the queue, ends it.
TEST_F(OfflineReplayTest, StatusFollowsTheAnswersAndTheQueue) {
  int changes = 0;
  QObject::connect(status.get(), &net::OfflineStatus::changed, [&changes] { ++changes; });
  queueView();
  queueView();
  // The count follows the rows once they are stored.
  QElapsedTimer timer;
  timer.start();
  while (status->pendingWrites() != 2 && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(status->backendUnreachable());
  EXPECT_EQ(status->pendingWrites(), 2);

  goOffline("GET", "/v2/student");
  failureOf(client->get(url("v2/student")));  // a read without an answer keeps it
  EXPECT_TRUE(status->backendUnreachable());

  backend.addJsonRoute("GET", "/v2/student", 404, "{}");
  failureOf(client->get(url("v2/student")));  // an error status is an answer
  EXPECT_FALSE(status->backendUnreachable());
  EXPECT_EQ(status->pendingWrites(), 2);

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
  flush();
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, NoConnectionAgainKeepsTheRowWithItsCountRaised) {
  const QString id = queueView();
  flush();  // still offline
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().retryCount, 1);
  flush();
  EXPECT_EQ(queued().front().retryCount, 2);

  answerView(200);
  flush();
  const RecordedRequest replay = requestsTo(viewPath).back();
  EXPECT_EQ(replay.header("X-Request-Retry"), "3");
  EXPECT_EQ(replay.header("X-Request-ID"), id.toLatin1());
  EXPECT_TRUE(queued().isEmpty());
}

TEST_F(OfflineReplayTest, RunEndsAtTheFirstWriteThatFindsNoConnection) {
  queueView();
  queueView();
  flush();
  const QList<net::QueuedRequest> rows = queued();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].retryCount, 1);
  EXPECT_EQ(rows[1].retryCount, 0);
}

TEST_F(OfflineReplayTest, DroppedAfterTenAttemptsOrSevenDays) {
  queueView();
  for (int attempt = 1; attempt < net::OfflineQueueFlusher::maximumAttempts; ++attempt) flush();
  ASSERT_EQ(queued().size(), 1);
  EXPECT_EQ(queued().front().retryCount, 9);
  flush();
  EXPECT_TRUE(queued().isEmpty());

  queueView();
  answerView(200);
  backend.clearRequests();
  now = now.addDays(7);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(requestsTo(viewPath).isEmpty());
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

TEST_F(OfflineReplayTest, RowsOfAnotherAccountExpireToo) {
  storedToken = "learner-a";
  queueView();
  storedToken = "learner-b";
  backend.clearRequests();
  now = now.addDays(7);
  flush();
  EXPECT_TRUE(queued().isEmpty());
  EXPECT_TRUE(requestsTo(viewPath).isEmpty());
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
