#include "http_client_setup.h"

#include "api_endpoint.h"
#include "utils/config/app_version.h"
#include "custom_language_interceptor.h"
#include "intl_language_source.h"
#include "net_logging.h"
#include "preference_keys.h"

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
  return setup;
}

}  // namespace

std::unique_ptr<HttpClient> buildHttpClient(HttpClientSetup setup) {
  auto client = std::make_unique<HttpClient>(setup.timeouts);
  client->appendInterceptor(std::make_shared<CustomLanguageInterceptor>(std::move(setup.language)));
  client->appendInterceptor(std::make_shared<CustomAuthInterceptor>(std::move(setup.auth)));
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
  // The response cache joins at the front of the chain here once it exists.
  httpClient();
  co_return;
}

}  // namespace morvik::net
