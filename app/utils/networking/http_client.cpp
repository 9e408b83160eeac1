/*
 * Drives a request from call to result. Each verb method builds an HttpRequest and hands it to
 * request, which runs the request stages, sends through the adapter and lets the response stages
 * work on a successful answer. When sending or a response stage throws a RequestException, the
 * failure stages get it in the same chain order and the first one that answers replaces it. The
 * stage list is the state shared between calls, and each request works on its own copy.
 */
#include "http_client.h"

#include "content_type_interceptor.h"

#include <algorithm>

namespace morvik::net {

namespace {

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// A stage that cannot do its part (a credential that cannot be read, a damaged cache entry)
// ends the request like any other failure, never with an exception of its own.
RequestException stageFailure(const HttpRequest& request, const std::exception& error) {
  // No response is attached and the network error stays NoError, because the fault arose in a
  // stage and not on the wire; the exception's text is what remains to explain it.
  return RequestException(RequestFailureKind::unknown, request, std::nullopt,
                          UnderlyingError{QNetworkReply::NoError, QString::fromUtf8(error.what())});
}

}  // namespace

HttpClient::HttpClient(HttpTimeouts timeouts) : adapter_(timeouts) {
  interceptors_.push_back(std::make_shared<ContentTypeInterceptor>());
}

void HttpClient::appendInterceptor(std::shared_ptr<HttpInterceptor> stage) {
  interceptors_.push_back(std::move(stage));
}

void HttpClient::insertInterceptor(std::size_t position, std::shared_ptr<HttpInterceptor> stage) {
  // Clamping keeps the iterator within the list: with 3 stages, position 10 inserts at index 3,
  // the end, while position 0 goes ahead of the content-type stage.
  interceptors_.insert(interceptors_.begin() + static_cast<std::ptrdiff_t>(std::min(position, interceptors_.size())),
                       std::move(stage));
}

QCoro::Task<HttpResponse> HttpClient::request(HttpRequest request) {
  // The copy lives in the coroutine frame, so stages added while this request is suspended cannot
  // invalidate the loops, and its shared pointers keep the stages alive.
  const Chain chain = interceptors_;
  // An answer given here also skips the response stages. The call stands outside the try, so what
  // a request stage throws goes to the caller without passing onError.
  if (std::optional<HttpResponse> answer = co_await runRequestStages(chain, request)) co_return std::move(*answer);

  // Carried out of the handler because C++ does not allow co_await inside a catch block, and the
  // failure stages must be awaited.
  std::optional<RequestException> failure;
  try {
    HttpResponse response = co_await exchange(chain, request);
    co_return response;
  } catch (const RequestException& error) {
    failure = error;
  }
  for (const auto& stage : chain) {
    bool stageFailed = false;
    try {
      if (std::optional<HttpResponse> answer = co_await stage->onError(*failure)) co_return std::move(*answer);
    } catch (const std::exception&) {
      // A stage that fails while handling a failure: the request's own failure is what the
      // caller needs to hear.
      stageFailed = true;
    }
    // Later failure stages are skipped, but marks that earlier ones made on the failure remain,
    // since onError receives it by reference.
    if (stageFailed) break;
  }
  throw *failure;
}

QCoro::Task<std::optional<HttpResponse>> HttpClient::runRequestStages(const Chain& chain, HttpRequest& request) {
  for (const auto& stage : chain) {
    std::optional<RequestException> stageError;
    try {
      if (std::optional<HttpResponse> answer = co_await stage->onRequest(request)) co_return answer;
    } catch (const RequestException&) {
      throw;
    } catch (const std::exception& error) {
      stageError = stageFailure(request, error);
    }
    if (stageError) throw *stageError;
  }
  co_return std::nullopt;
}

QCoro::Task<HttpResponse> HttpClient::exchange(const Chain& chain, const HttpRequest& request) {
  HttpResponse response = co_await adapter_.send(request);
  if (!isSuccess(response.statusCode)) {
    // The response travels inside the exception, so failure stages can still read the status and
    // body of, say, a 404.
    throw RequestException(RequestFailureKind::badResponse, request, std::move(response));
  }
  for (const auto& stage : chain) {
    std::optional<RequestException> stageError;
    try {
      // The stages share one response object, so each sees the changes of those before it.
      co_await stage->onResponse(request, response);
    } catch (const RequestException&) {
      throw;
    } catch (const std::exception& error) {
      stageError = stageFailure(request, error);
    }
    if (stageError) throw *stageError;
  }
  co_return response;
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, Json query, RequestOptions options) {
  // The request moves into a by-value parameter of the coroutine, so it outlives this plain
  // function.
  return request(HttpRequest("GET", std::move(url), std::move(query), {}, options));
}

QCoro::Task<HttpResponse> HttpClient::post(QUrl url, RequestBody body, Json query, RequestOptions options) {
  return request(HttpRequest("POST", std::move(url), std::move(query), std::move(body), options));
}

QCoro::Task<HttpResponse> HttpClient::put(QUrl url, RequestBody body, Json query, RequestOptions options) {
  return request(HttpRequest("PUT", std::move(url), std::move(query), std::move(body), options));
}

QCoro::Task<HttpResponse> HttpClient::patch(QUrl url, RequestBody body, Json query, RequestOptions options) {
  return request(HttpRequest("PATCH", std::move(url), std::move(query), std::move(body), options));
}

QCoro::Task<HttpResponse> HttpClient::deleteRequest(QUrl url, RequestBody body, Json query, RequestOptions options) {
  return request(HttpRequest("DELETE", std::move(url), std::move(query), std::move(body), options));
}

}  // namespace morvik::net
