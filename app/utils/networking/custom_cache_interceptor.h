#pragma once
// The first stage of the chain: keeps answers to GET requests and gives the last stored one
// when the back-end cannot be reached. It sees a request before the language and credential
// stages and its answer after them, so a stored answer is in effect served only after a
// failure (see the key). Answers that carry passwords or staff data are never kept.

#include "http_interceptor.h"
#include "offline_clock.h"
#include "response_cache_store.h"

#include <memory>

namespace morvik::net {

class CustomCacheInterceptor : public HttpInterceptor {
 public:
  explicit CustomCacheInterceptor(std::shared_ptr<ResponseCacheStore> store, NowFunction now = systemNow);

  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;
  QCoro::Task<> onResponse(const HttpRequest& request, HttpResponse& response) override;
  QCoro::Task<std::optional<HttpResponse>> onError(RequestException& failure) override;

 private:
  std::shared_ptr<ResponseCacheStore> store_;
  NowFunction now_;
};

// "v2/exam-computer" and "employee/" answers, and requests that carry a credential, stay out
// of the cache.
bool isNeverCached(const HttpRequest& request);

}  // namespace morvik::net
