/*
 * Chooses a missing content type by the kind of body: a MultipartForm gets "multipart/form-data",
 * any other body "application/json", and a type already set stays.
 */
#include "content_type_interceptor.h"

namespace morvik::net {

QCoro::Task<std::optional<HttpResponse>> ContentTypeInterceptor::onRequest(HttpRequest& request) {
  if (request.hasBody() && !request.headers.contains("content-type")) {
    const bool multipart = std::holds_alternative<MultipartForm>(request.body);
    request.headers.set("content-type", multipart ? "multipart/form-data" : "application/json");
  }
  co_return std::nullopt;
}

}  // namespace morvik::net
