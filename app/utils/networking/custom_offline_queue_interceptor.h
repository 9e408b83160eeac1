#pragma once
// The last stage of the chain: gives every write a request identifier, and stores a write
// that failed for lack of a connection so that it can be sent again later. The caller still
// receives the failure at once.

#include "http_interceptor.h"
#include "offline_req_queue.h"

#include <memory>

namespace morvik::net {

class CustomOfflineQueueInterceptor : public HttpInterceptor {
 public:
  explicit CustomOfflineQueueInterceptor(std::shared_ptr<OfflineReqQueue> queue);

  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;
  QCoro::Task<std::optional<HttpResponse>> onError(const RequestException& failure) override;

 private:
  std::shared_ptr<OfflineReqQueue> queue_;
};

bool isQueueingFailure(RequestFailureKind kind);

}  // namespace morvik::net
