/*
 * Builds the process's queue flusher, connectivity and response cache on first use and joins them
 * to the queue and the offline status. A flush goes through processFlusher, which sends through
 * the HTTP client and reports outcomes by the replayed signal. The functions that forget accounts
 * clear the cached answers first, then the writes in that same queue instance, and after that
 * bring the status up to date.
 */
#include "offline_services.h"

#include "account_fingerprint.h"
#include "custom_offline_queue_interceptor.h"
#include "http_client_setup.h"
#include "learner_caches.h"
#include "net_logging.h"
#include "preference_keys.h"
#include "system_connectivity.h"

#include <QStandardPaths>
#include <QTimer>

namespace morvik::net {

namespace {

// name is a reference, so it is read before the first co_await and not after it.
QCoro::Task<std::optional<QString>> currentCredentialParameter(const QString& name) {
  if (name == u"examComputerToken") {
    const std::optional<QString> code = co_await storage::Preferences::examCode().value();
    co_return code;
  }
  co_return std::nullopt;  // a linking code is typed once and kept nowhere
}

// A Firebase sign-in gets a new ID token; the stored API token has nothing to renew.
QCoro::Task<bool> refreshCredential() {
  const std::optional<QString> stored = co_await processHttpClientSetup().auth.storedToken();
  if (stored && !stored->isEmpty()) co_return false;
  const std::shared_ptr<AccountUser> user = processHttpClientSetup().auth.accounts->currentUser();
  if (!user) co_return false;
  std::optional<QString> token;
  try {
    // true forces a new token even when the cached one has not expired, as the server has just
    // refused it.
    token = co_await user->getIdToken(true);
  } catch (const std::exception& failure) {
    qCDebug(lcNet) << "no fresh ID token:" << failure.what();
  }
  // A renewal that threw has left token empty, so it ends as false and not as an exception.
  co_return token && !token->isEmpty();
}

OfflineQueueFlusher& processFlusher() {
  // Designated initialisers must follow the field order of OfflineFlushServices. now and pause are
  // left out and keep their defaults, the system clock and 200 ms.
  static OfflineQueueFlusher flusher({
      .queue = OfflineReqQueue::instance(),
      .send = [](HttpRequest request) { return httpClient().request(std::move(request)); },
      .currentAccount = currentAccountFingerprint,
      .credentialParameter = currentCredentialParameter,
      .connectivity = processConnectivity(),
      .status = processOfflineStatus(),
      .refreshCredential = refreshCredential,
      .schedule = [](std::chrono::milliseconds delay,
                     std::function<void()> action) { QTimer::singleShot(delay, std::move(action)); },
      .outcome = [](const ReplayOutcome& outcome) { emit processReplayOutcomes().replayed(outcome); },
  });
  return flusher;
}

}  // namespace

namespace {

const std::shared_ptr<SystemConnectivity>& processSystemConnectivity() {
  // Held as SystemConnectivity for loadConnectivityBackend; processConnectivity hands out the same
  // object by its base type.
  static const auto connectivity = std::make_shared<SystemConnectivity>();
  return connectivity;
}

}  // namespace

std::shared_ptr<Connectivity> processConnectivity() { return processSystemConnectivity(); }

void loadConnectivityBackend() { processSystemConnectivity()->loadBackend(); }

QString responseCacheFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/http_cache");
}

std::shared_ptr<ResponseCacheStore> processResponseCache() {
  static const auto store = std::make_shared<ResponseCacheStore>(responseCacheFolder());
  return store;
}

QCoro::Task<> flushOfflineQueue() { co_await processFlusher().flush(); }

QCoro::Task<> suspendOfflineQueueFlush() { co_await processFlusher().suspend(); }

void resumeOfflineQueueFlush() { processFlusher().resume(); }

OfflineReplayOutcomes& processReplayOutcomes() {
  // Never deleted, so an outcome reported while the process exits still has an object to emit
  // from.
  static auto* outcomes = new OfflineReplayOutcomes;
  return *outcomes;
}

QCoro::Task<> discardUndeliveredWrite(QString id) {
  co_await OfflineReqQueue::instance()->discardUndelivered(std::move(id));
  co_await refreshPendingWrites(OfflineReqQueue::instance(), processOfflineStatus());
}

QCoro::Task<QString> currentAccountFingerprint() {
  // The authentication stage itself says which credential a request would carry now.
  HttpRequest probe("GET", processHttpClientSetup().auth.apiBase());
  // The probe is not sent: the stage only puts the credential on its headers, and the fingerprint
  // is then taken as for a queued write.
  co_await processAuthStage()->onRequest(probe);
  co_return accountFingerprint(probe.headers);
}

QCoro::Task<> forgetAccount(QString fingerprint) {
  co_await processResponseCache()->clearAccount(fingerprint);
  co_await OfflineReqQueue::instance()->removeAccountRequests(fingerprint);
  // Comes after the deletions, so that the status is refreshed from what is left.
  co_await refreshPendingWrites(OfflineReqQueue::instance(), processOfflineStatus());
}

QCoro::Task<> forgetAllAccounts() {
  co_await processResponseCache()->clearAll();
  co_await OfflineReqQueue::instance()->removeAllRequests();
  co_await refreshPendingWrites(OfflineReqQueue::instance(), processOfflineStatus());
  co_await clearLearnerCaches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

}  // namespace morvik::net

#include "moc_offline_services.cpp"
