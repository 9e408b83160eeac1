#pragma once
// The answer to one request: status, headers and the body as it arrived.

#include "http_headers.h"
#include "http_request.h"

#include <QByteArray>
#include <QString>

namespace morvik::net {

struct HttpResponse {
  int statusCode = 0;
  HttpHeaders headers;
  QByteArray data;

  bool isJson() const;
  // JSON when the content type says so (null for an empty body), otherwise the body as text.
  // A JSON answer that does not parse throws nlohmann::json::parse_error, one nested deeper
  // than kMaxJsonNesting JsonTooDeep (bounded_json.h).
  Json decodedBody() const;
};

}  // namespace morvik::net
