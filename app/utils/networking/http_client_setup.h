#pragma once
// What the process-wide client is built from: the stages' outside services and the limits.

#include "account_service.h"
#include "custom_auth_interceptor.h"
#include "http_client.h"
#include "http_timeouts.h"
#include "language_source.h"

#include <memory>

namespace morvik::net {

struct HttpClientSetup {
  std::shared_ptr<const LanguageSource> language;
  AuthStageServices auth;
  HttpTimeouts timeouts;
};

// Creates the client: the content-type stage, then the language and authentication stages.
std::unique_ptr<HttpClient> buildHttpClient(HttpClientSetup setup);

// The setup of the process-wide client: the localisation's language, nobody signed in, the
// stored "auth_token", apiEndpoint(), getAppVersion(), and no navigator. The start-up replaces the services it
// owns before the first request; the client is built from it at its first use.
HttpClientSetup& processHttpClientSetup();

// The one client of the process, built on first use and never replaced.
HttpClient& httpClient();

// Completes the chain with the stages that need the platform's folders; the start-up calls it
// once without waiting, so requests started before it completes run without them.
QCoro::Task<> registerHttpInterceptors();

}  // namespace morvik::net
