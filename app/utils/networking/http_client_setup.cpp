/*
 * Assembles HTTP clients from their stages and outside services. buildHttpClient fixes the
 * services it is given, while httpClient builds the process's client from forwarding objects that
 * look up processHttpClientSetup on each use. Both go through assemble, which sets the order of
 * the stages. registerHttpInterceptors later puts the response cache in front of the process's
 * chain.
 */
#include "http_client_setup.h"

#include "api_endpoint.h"
#include "custom_cache_interceptor.h"
#include "custom_language_interceptor.h"
#include "custom_offline_queue_interceptor.h"
#include "identity_account_service.h"
#include "intl_language_source.h"
#include "net_logging.h"
#include "offline_services.h"
#include "preference_keys.h"
#include "utils/config/app_version.h"

namespace morvik::net {

namespace {

QUrl configuredApiBase() {
  try {
    return QUrl(apiEndpoint());
  } catch (const NotInitializedError&) {
    return {};  // no base address yet, so no request may carry a credential
  }
}

HttpClientSetup defaultSetup() {
  HttpClientSetup setup;
  setup.language = std::make_shared<IntlLanguageSource>();
  setup.auth.storedToken = [] { return storage::Preferences::authToken().value(); };
  // Held from the start: the client may be built before the settings are read.
  setup.auth.accounts = IdentityAccountService::instance();
  // The function is stored, not its result, so an address that becomes available later is found at
  // the next call.
  setup.auth.apiBase = configuredApiBase;
  setup.auth.clientVersion = getAppVersion;
  // A placeholder that only logs the route until a real push is installed.
  setup.auth.pushRoute = [](const QString& route) { qCWarning(lcNet) << "no navigator to push" << route; };
  setup.offlineQueue = OfflineReqQueue::instance();
  setup.offlineStatus = processOfflineStatus();
  return setup;
}

// The process's stages read its setup when a request runs, not when the client is built:
// the start-up installs the route push (and may replace other services) after the first use.
class LiveLanguage final : public LanguageSource {
 public:
  // The setup is looked up at each call, so a replaced language source takes effect at once. The
  // pointer is used unchecked and must not be null.
  QString languageCode() const override { return processHttpClientSetup().language->languageCode(); }
};

class LiveAccounts final : public AccountService {
 public:
  std::shared_ptr<AccountUser> currentUser() const override {
    return processHttpClientSetup().auth.accounts->currentUser();
  }
};

// Each entry forwards to the setup at call time; copying the functions here would freeze the
// defaults. Designated initialisers must keep the order in which AuthStageServices declares its
// fields.
AuthStageServices liveAuthServices() {
  return {
      .storedToken = [] { return processHttpClientSetup().auth.storedToken(); },
      .accounts = std::make_shared<LiveAccounts>(),
      .apiBase = [] { return processHttpClientSetup().auth.apiBase(); },
      .clientVersion = [] { return processHttpClientSetup().auth.clientVersion(); },
      .pushRoute = [](const QString& route) { processHttpClientSetup().auth.pushRoute(route); },
  };
}

std::unique_ptr<HttpClient> assemble(std::shared_ptr<CustomLanguageInterceptor> language,
                                     std::shared_ptr<CustomAuthInterceptor> auth, HttpTimeouts timeouts,
                                     std::shared_ptr<OfflineReqQueue> offlineQueue,
                                     std::shared_ptr<OfflineStatus> offlineStatus) {
  auto client = std::make_unique<HttpClient>(timeouts);
  client->appendInterceptor(std::move(language));
  client->appendInterceptor(std::move(auth));
  // With a queue the chain has four stages, counting the content-type stage from the constructor;
  // without one it has three and offlineStatus goes unused.
  if (offlineQueue) {
    client->appendInterceptor(
        std::make_shared<CustomOfflineQueueInterceptor>(std::move(offlineQueue), std::move(offlineStatus)));
  }
  return client;
}

}  // namespace

std::unique_ptr<HttpClient> buildHttpClient(HttpClientSetup setup) {
  return assemble(std::make_shared<CustomLanguageInterceptor>(std::move(setup.language)),
                  std::make_shared<CustomAuthInterceptor>(std::move(setup.auth)), setup.timeouts,
                  std::move(setup.offlineQueue), std::move(setup.offlineStatus));
}

HttpClientSetup& processHttpClientSetup() {
  static HttpClientSetup setup = defaultSetup();
  return setup;
}

std::shared_ptr<CustomAuthInterceptor> processAuthStage() {
  // The client's chain holds this same object, so asking it about the credential consults the
  // stage that requests really pass.
  static const auto stage = std::make_shared<CustomAuthInterceptor>(liveAuthServices());
  return stage;
}

HttpClient& httpClient() {
  // The offline status is copied here along with the limits and the queue, so replacing any of
  // these three in the setup afterwards does not reach this client.
  static const std::unique_ptr<HttpClient> client =
      assemble(std::make_shared<CustomLanguageInterceptor>(std::make_shared<LiveLanguage>()), processAuthStage(),
               processHttpClientSetup().timeouts, processHttpClientSetup().offlineQueue,
               processHttpClientSetup().offlineStatus);
  return *client;
}

QCoro::Task<> registerHttpInterceptors() {
  // Position 0 lets the cache see a request before the content-type stage does. Each call would
  // add another cache stage. It also builds the client if nothing has yet, which fixes its limits
  // and queue.
  httpClient().insertInterceptor(0, std::make_shared<CustomCacheInterceptor>(processResponseCache()));
  co_return;
}

}  // namespace morvik::net
