/*
 * Chooses by content type alone whether a body is parsed as JSON or returned as text.
 */
#include "http_response.h"

#include "bounded_json.h"

#include <string_view>

namespace morvik::net {

bool HttpResponse::isJson() const {
  // Parameters and case are dropped: "Application/Problem+JSON; charset=utf-8" is compared as
  // "application/problem+json" and matches the suffix.
  const QByteArray type = headers.value("content-type").split(';').front().trimmed().toLower();
  return type == "application/json" || type.endsWith("+json");
}

Json HttpResponse::decodedBody() const {
  if (!isJson()) return Json(data.toStdString());
  if (data.trimmed().isEmpty()) return nullptr;
  return parseBoundedJson<Json>(std::string_view(data.constData(), std::size_t(data.size())));
}

}  // namespace morvik::net
