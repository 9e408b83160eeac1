#include "offline_services.h"

#include "account_fingerprint.h"
#include "http_client_setup.h"
#include "learner_caches.h"
#include "preference_keys.h"
#include "system_connectivity.h"

#include <QStandardPaths>

namespace morvik::net {

namespace {

QCoro::Task<std::optional<QString>> currentCredentialParameter(const QString& name) {
  if (name == u"examComputerToken") {
    const std::optional<QString> code = co_await storage::Preferences::examCode().value();
    co_return code;
  }
  co_return std::nullopt;  // a linking code is typed once and kept nowhere
}

OfflineQueueFlusher& processFlusher() {
  static OfflineQueueFlusher flusher({
      .queue = OfflineReqQueue::instance(),
      .send = [](HttpRequest request) { return httpClient().request(std::move(request)); },
      .currentAccount = currentAccountFingerprint,
      .credentialParameter = currentCredentialParameter,
      .connectivity = processConnectivity(),
      .status = processOfflineStatus(),
  });
  return flusher;
}

}  // namespace

std::shared_ptr<Connectivity> processConnectivity() {
  static const auto connectivity = std::make_shared<SystemConnectivity>();
  return connectivity;
}

QString responseCacheFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/http_cache");
}

std::shared_ptr<ResponseCacheStore> processResponseCache() {
  static const auto store = std::make_shared<ResponseCacheStore>(responseCacheFolder());
  return store;
}

QCoro::Task<> flushOfflineQueue() { co_await processFlusher().flush(); }

QCoro::Task<QString> currentAccountFingerprint() {
  // The authentication stage itself says which credential a request would carry now.
  HttpRequest probe("GET", processHttpClientSetup().auth.apiBase());
  co_await processAuthStage()->onRequest(probe);
  co_return accountFingerprint(probe.headers);
}

QCoro::Task<> forgetAccount(QString fingerprint) {
  co_await processResponseCache()->clearAccount(fingerprint);
  co_await OfflineReqQueue::instance()->removeAccountRequests(fingerprint);
}

QCoro::Task<> forgetAllAccounts() {
  co_await processResponseCache()->clearAll();
  co_await OfflineReqQueue::instance()->removeAllRequests();
  co_await clearLearnerCaches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

}  // namespace morvik::net
