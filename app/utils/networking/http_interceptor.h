#pragma once
// One stage of the HTTP client's chain. Request stages run in chain order before sending; a
// stage passes the request on (returns nothing), answers it itself (returns a response: later
// stages and the network are skipped) or fails it (throws). Response and failure stages also
// run in chain order; a failure stage may answer in place of the failure or mark it.

#include "http_request.h"
#include "http_response.h"
#include "request_exception.h"

#include <QCoroTask>

#include <optional>

namespace morvik::net {

class HttpInterceptor {
 public:
  virtual ~HttpInterceptor() = default;

  virtual QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request);
  virtual QCoro::Task<> onResponse(const HttpRequest& request, HttpResponse& response);
  virtual QCoro::Task<std::optional<HttpResponse>> onError(RequestException& failure);
};

}  // namespace morvik::net
