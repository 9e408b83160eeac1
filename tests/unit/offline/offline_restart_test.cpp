// The program dies between the server's answer to a replay and the row's removal: the next
// start sends the write again with the same id, and the server applies it once. The dying
// program is a child process of this one, which plays the sample back-end meanwhile.

#include "offline_fixture.h"

#include <QProcess>

#include <csignal>

using namespace morvik;
using namespace morvik::test;

namespace {

const QString answersPath = QStringLiteral("/v2/student/question/answers");
const char* databaseVariable = "MORVIK_DYING_REPLAY_DATABASE";
const char* backendVariable = "MORVIK_DYING_REPLAY_BACKEND";
const char* nowVariable = "MORVIK_DYING_REPLAY_NOW";

// Run only as the child: replays the queue and is killed the moment the answer is in.
TEST(DyingReplay, SendsTheQueueAndDiesAtTheAnswer) {
  if (!qEnvironmentVariableIsSet(databaseVariable)) GTEST_SKIP() << "only the child of KilledAtTheAnswer runs it";
  const QDateTime now = QDateTime::fromString(qEnvironmentVariable(nowVariable), Qt::ISODateWithMs);
  const net::NowFunction clock = [now] { return now; };
  auto queue = std::make_shared<net::OfflineReqQueue>(qEnvironmentVariable(databaseVariable), clock);
  net::HttpClientSetup setup;
  setup.language = std::make_shared<FixedLanguage>();
  setup.auth.storedToken = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  setup.auth.accounts = std::make_shared<FakeAccountService>();
  const QUrl base(qEnvironmentVariable(backendVariable));
  setup.auth.apiBase = [base] { return base; };
  setup.auth.clientVersion = [] { return QStringLiteral("app 1 1 windows"); };
  setup.auth.pushRoute = [](const QString&) {};
  setup.offlineQueue = queue;
  std::shared_ptr<net::HttpClient> client = net::buildHttpClient(setup);
  net::OfflineQueueFlusher flusher({
      .queue = queue,
      .send = [client](net::HttpRequest request) -> QCoro::Task<net::HttpResponse> {
        net::HttpResponse answer = co_await client->request(std::move(request));
        std::raise(SIGKILL);
        co_return answer;
      },
      .currentAccount = []() -> QCoro::Task<QString> { co_return QString(); },
      .credentialParameter = [](const QString&) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
      .connectivity = std::make_shared<FakeConnectivity>(),
      .now = clock,
  });
  runTask(flusher.flush());
  ADD_FAILURE() << "the replay came back alive";
}

class OfflineRestartTest : public OfflineTest {};

TEST_F(OfflineRestartTest, AWriteWhoseRemovalDiedWithTheProgramIsSentAgainAndAppliedOnce) {
  goOffline("POST", answersPath);
  const net::RequestException failure = failureOf(client->post(url(answersPath.mid(1)), net::Json{{"answer", 1}}));
  const QByteArray id = failure.request().headers.value("X-Request-ID");
  backend.addJsonRoute("POST", answersPath, 204, "");

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(databaseVariable), queue->databasePath());
  environment.insert(QString::fromLatin1(backendVariable), backend.baseUrl().toString());
  environment.insert(QString::fromLatin1(nowVariable), now.toString(Qt::ISODateWithMs));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=DyingReplay.*"_qs});
  ASSERT_TRUE(child.waitForStarted());
  QElapsedTimer timer;
  timer.start();
  while (child.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(faults->applied("POST", answersPath), 1);

  // The next start: the row is still there and goes out again with its id.
  queue = std::make_shared<net::OfflineReqQueue>(queue->databasePath(), clock());
  flusher = std::make_unique<net::OfflineQueueFlusher>(flushServices());
  ASSERT_EQ(queued().size(), 1);
  runTask(flusher->flush());
  EXPECT_TRUE(queued().isEmpty());
  QList<QByteArray> retries;
  for (const RecordedRequest& request : requestsTo(answersPath)) {
    EXPECT_EQ(request.header("X-Request-ID"), id);
    if (request.hasHeader("X-Request-Retry")) retries << request.header("X-Request-Retry");
  }
  EXPECT_EQ(retries, (QList<QByteArray>{"1", "1"}));  // the dying replay counted no attempt; the next start's
  EXPECT_EQ(faults->applied("POST", answersPath), 1);
}

}  // namespace
