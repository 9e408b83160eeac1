#pragma once
// The client of the networking tests with the response cache in front and the offline queue
// at the end, both in a temporary folder, with a clock and connectivity the test controls, and
// the sample back-end's write faults around its answers.

#include "account_fingerprint.h"
#include "custom_cache_interceptor.h"
#include "fake_connectivity.h"
#include "http_client_fixture.h"
#include "offline_queue_flusher.h"
#include "write_faults.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace morvik::test {

class OfflineTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    faults = std::make_unique<WriteFaults>(backend, [this] { return now; });
    queue = std::make_shared<net::OfflineReqQueue>(dir.path() + "/offline_requests.db", clock());
    setup.offlineQueue = queue;
    setup.offlineStatus = status;
    // A copy: GCC 12 moves from a member named in co_return, which would empty the token.
    setup.auth.storedToken = [this]() -> QCoro::Task<std::optional<QString>> {
      std::optional<QString> token = storedToken;
      co_return token;
    };
    client = net::buildHttpClient(setup);
    cache = std::make_shared<net::ResponseCacheStore>(dir.path() + "/http_cache", clock());
    client->insertInterceptor(0, std::make_shared<net::CustomCacheInterceptor>(cache, clock()));
    flusher = std::make_unique<net::OfflineQueueFlusher>(flushServices());
  }

  net::OfflineFlushServices flushServices() {
    return {
        .queue = queue,
        .send = [this](net::HttpRequest request) { return client->request(std::move(request)); },
        .currentAccount = [this]() -> QCoro::Task<QString> {
          co_return storedToken ? currentCredentialFingerprint() : QString();
        },
        .credentialParameter = [this](const QString&) -> QCoro::Task<std::optional<QString>> { co_return examCode; },
        .connectivity = connectivity,
        .now = clock(),
        .pause = std::chrono::milliseconds(0),
        .status = status,
        .refreshCredential = [this]() -> QCoro::Task<bool> {
          ++credentialRefreshes;
          co_return refreshGivesCredential;
        },
        .schedule = [this](std::chrono::milliseconds delay,
                           std::function<void()> action) { scheduled.push_back({delay, std::move(action)}); },
        .outcome = [this](const net::ReplayOutcome& outcome) { outcomes << outcome; },
    };
  }

  // Moves the clock to the retry last asked for and runs it to its end.
  void runScheduledRetry() {
    ASSERT_FALSE(scheduled.empty());
    auto [delay, action] = scheduled.back();
    scheduled.clear();
    now = now.addMSecs(delay.count());
    action();
    QElapsedTimer timer;
    timer.start();
    while (flusher->isRunning() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QList<net::UndeliveredWrite> undelivered() { return runTask(queue->undeliveredWrites()); }

  QString currentCredentialFingerprint() const {
    QByteArray credential = "AuthToken ";
    credential += storedToken->toUtf8();
    return net::accountFingerprintOfCredential(credential);
  }

  net::NowFunction clock() {
    return [this] { return now; };
  }

  // The back-end stops answering requests to the path: the connection closes at once.
  void goOffline(const QByteArray& method, const QString& path) {
    ScriptedResponse closed;
    closed.failure = ScriptedResponse::Failure::AbruptClose;
    backend.addRoute(method, path, closed);
  }

  QList<net::QueuedRequest> queued() { return runTask(queue->getQueuedRequests()); }

  QList<RecordedRequest> requestsTo(const QString& path) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest& request : backend.requests()) {
      if (request.path == path) matching << request;
    }
    return matching;
  }

  QTemporaryDir dir;
  QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
  std::shared_ptr<net::OfflineReqQueue> queue;
  std::shared_ptr<net::OfflineStatus> status = std::make_shared<net::OfflineStatus>();
  std::shared_ptr<net::ResponseCacheStore> cache;
  std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
  std::optional<QString> examCode;
  std::unique_ptr<WriteFaults> faults;
  int credentialRefreshes = 0;
  bool refreshGivesCredential = false;
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> scheduled;
  QList<net::ReplayOutcome> outcomes;
  std::unique_ptr<net::OfflineQueueFlusher> flusher;
};

}  // namespace morvik::test
