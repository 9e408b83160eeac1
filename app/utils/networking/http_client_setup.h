#pragma once
// What the process-wide client is built from: the stages' outside services and the limits.

#include "account_service.h"
#include "custom_auth_interceptor.h"
#include "http_client.h"
#include "http_timeouts.h"
#include "language_source.h"
#include "offline_req_queue.h"
#include "offline_status.h"

#include <memory>

namespace morvik::net {

struct HttpClientSetup {
  std::shared_ptr<const LanguageSource> language;
  AuthStageServices auth;
  HttpTimeouts timeouts;
  // Where the last stage keeps writes that failed for lack of a connection; none: no such stage.
  std::shared_ptr<OfflineReqQueue> offlineQueue;
  // What that stage tells of the back-end's reachability and the queue's size; none: nobody.
  std::shared_ptr<OfflineStatus> offlineStatus;
};

// Creates the client: the content-type stage, then the language, authentication and offline
// queue stages.
std::unique_ptr<HttpClient> buildHttpClient(HttpClientSetup setup);

// The setup of the process-wide client: the localisation's language, the identity account service, the
// stored "auth_token", apiEndpoint(), getAppVersion(), no navigator, and the process's queue. The start-up replaces the
// services it owns before the first request; the client is built from it at its first use.
HttpClientSetup& processHttpClientSetup();

// The one client of the process, built on first use and never replaced. Its stages read
// processHttpClientSetup() whenever a request runs; only the limits and the queue are taken
// at the first use.
HttpClient& httpClient();
// The authentication stage of that client: it also says which credential a request would
// carry now.
std::shared_ptr<CustomAuthInterceptor> processAuthStage();

// Puts the response cache at the front of the chain; the start-up calls it
// once without waiting, so requests started before it completes run without them.
QCoro::Task<> registerHttpInterceptors();

}  // namespace morvik::net
