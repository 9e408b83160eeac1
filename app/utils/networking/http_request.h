#pragma once
// One HTTP request as it travels through the client's stages: every stage may change it.

#include "http_headers.h"
#include "multipart_form.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <variant>

namespace morvik::net {

using Json = nlohmann::ordered_json;

// No body, a JSON value (sent as JSON text), a text (sent as it is) or a multipart form.
using RequestBody = std::variant<std::monostate, Json, QString, MultipartForm>;

// The per-request settings a caller may give besides method, URL, query and body.
struct RequestOptions {
  HttpHeaders headers;
  QByteArray contentType;          // empty: the client chooses
  bool carriesCredential = false;  // a sign-in, a token or a secret in the body
};

struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;                     // full URL without the query
  Json query = Json::object();  // names to values; null values are sent as empty entries
  HttpHeaders headers;
  RequestBody body;
  // Such a request is never kept: not in the offline queue, not in the response cache.
  bool carriesCredential = false;
  // The response cache's clearings when it was sent; its answer is kept only if none came since.
  quint64 cacheClearings = 0;

  HttpRequest() = default;
  HttpRequest(QByteArray method, QUrl url, Json query = Json::object(), RequestBody body = {},
              const RequestOptions& options = {});

  bool hasBody() const { return !std::holds_alternative<std::monostate>(body); }
  // The URL with the query appended in its order, values in their text form.
  QUrl fullUrl() const;
  QString path() const { return url.path(); }
};

// A sign-in or token request, or one marked as carrying a credential: kept nowhere.
bool carriesCredential(const HttpRequest& request);

// The text a query value is sent as: texts unchanged, booleans "true"/"false", numbers in decimal.
QString queryValueText(const Json& value);

}  // namespace morvik::net
