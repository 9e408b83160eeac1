#include "http_client_setup.h"

#include "api_endpoint.h"
#include "custom_cache_interceptor.h"
#include "custom_language_interceptor.h"
#include "custom_offline_queue_interceptor.h"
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
  setup.auth.accounts = std::make_shared<NoUserAccountService>();
  setup.auth.apiBase = configuredApiBase;
  setup.auth.clientVersion = getAppVersion;
  setup.auth.pushRoute = [](const QString& route) { qCWarning(lcNet) << "no navigator to push" << route; };
  setup.offlineQueue = OfflineReqQueue::instance();
  return setup;
}

}  // namespace

std::unique_ptr<HttpClient> buildHttpClient(HttpClientSetup setup) {
  auto client = std::make_unique<HttpClient>(setup.timeouts);
  client->appendInterceptor(std::make_shared<CustomLanguageInterceptor>(std::move(setup.language)));
  client->appendInterceptor(std::make_shared<CustomAuthInterceptor>(std::move(setup.auth)));
  if (setup.offlineQueue) {
    client->appendInterceptor(std::make_shared<CustomOfflineQueueInterceptor>(std::move(setup.offlineQueue)));
  }
  return client;
}

HttpClientSetup& processHttpClientSetup() {
  static HttpClientSetup setup = defaultSetup();
  return setup;
}

HttpClient& httpClient() {
  static const std::unique_ptr<HttpClient> client = buildHttpClient(processHttpClientSetup());
  return *client;
}

QCoro::Task<> registerHttpInterceptors() {
  httpClient().insertInterceptor(0, std::make_shared<CustomCacheInterceptor>(processResponseCache()));
  co_return;
}

}  // namespace morvik::net
