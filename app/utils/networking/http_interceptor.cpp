/*
 * Default hooks that let everything through unchanged, so a stage overrides only the ones it
 * needs.
 */
#include "http_interceptor.h"

namespace morvik::net {

QCoro::Task<std::optional<HttpResponse>> HttpInterceptor::onRequest(HttpRequest&) { co_return std::nullopt; }

QCoro::Task<> HttpInterceptor::onResponse(const HttpRequest&, HttpResponse&) { co_return; }

QCoro::Task<std::optional<HttpResponse>> HttpInterceptor::onError(RequestException&) { co_return std::nullopt; }

}  // namespace morvik::net
