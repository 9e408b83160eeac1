#pragma once
// The client's own first stage: a request with a body and no content type gets one.

#include "http_interceptor.h"

namespace morvik::net {

class ContentTypeInterceptor : public HttpInterceptor {
 public:
  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;
};

}  // namespace morvik::net
