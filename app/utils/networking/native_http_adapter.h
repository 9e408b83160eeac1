#pragma once
// The transport under the stage chain: sends one request with QNetworkAccessManager and turns
// its outcome into a response or a RequestException. Any status comes back as a response; the
// client decides what counts as success.

#include "http_request.h"
#include "http_response.h"
#include "http_timeouts.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

namespace morvik::net {

class NativeHttpAdapter {
 public:
  explicit NativeHttpAdapter(HttpTimeouts timeouts = {});

  // Follows up to 5 redirects, but never one to a weaker scheme, nor one that would carry
  // an "Authorization" header to another origin.
  QCoro::Task<HttpResponse> send(const HttpRequest& request);

 private:
  QNetworkAccessManager network_;
  HttpTimeouts timeouts_;
};

}  // namespace morvik::net
