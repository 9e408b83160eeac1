#pragma once
// The HTTP client: runs each request through its chain of stages and the transport. Success
// is a status from 200 to 299; every other outcome reaches the caller as a RequestException,
// after the failure stages have had their turn.

#include "http_interceptor.h"
#include "http_request.h"
#include "http_response.h"
#include "http_timeouts.h"
#include "native_http_adapter.h"

#include <QCoroTask>

#include <memory>
#include <vector>

namespace morvik::net {

class HttpClient {
 public:
  explicit HttpClient(HttpTimeouts timeouts = {});

  // The chain starts with the content-type stage.
  void appendInterceptor(std::shared_ptr<HttpInterceptor> stage);
  void insertInterceptor(std::size_t position, std::shared_ptr<HttpInterceptor> stage);
  std::size_t interceptorCount() const { return interceptors_.size(); }

  // A request runs through the chain as it stood when the request started.
  QCoro::Task<HttpResponse> request(HttpRequest request);

  QCoro::Task<HttpResponse> get(QUrl url, Json query = Json::object(), RequestOptions options = {});
  QCoro::Task<HttpResponse> post(QUrl url, RequestBody body = {}, Json query = Json::object(),
                                 RequestOptions options = {});
  QCoro::Task<HttpResponse> put(QUrl url, RequestBody body = {}, Json query = Json::object(),
                                RequestOptions options = {});
  QCoro::Task<HttpResponse> patch(QUrl url, RequestBody body = {}, Json query = Json::object(),
                                  RequestOptions options = {});
  QCoro::Task<HttpResponse> deleteRequest(QUrl url, RequestBody body = {}, Json query = Json::object(),
                                          RequestOptions options = {});

 private:
  using Chain = std::vector<std::shared_ptr<HttpInterceptor>>;

  static QCoro::Task<std::optional<HttpResponse>> runRequestStages(const Chain& chain, HttpRequest& request);
  QCoro::Task<HttpResponse> exchange(const Chain& chain, const HttpRequest& request);

  NativeHttpAdapter adapter_;
  Chain interceptors_;
};

}  // namespace morvik::net
