#include "http_response.h"

namespace morvik::net {

bool HttpResponse::isJson() const {
  const QByteArray type = headers.value("content-type").split(';').front().trimmed().toLower();
  return type == "application/json" || type.endsWith("+json");
}

Json HttpResponse::decodedBody() const {
  if (!isJson()) return Json(data.toStdString());
  if (data.trimmed().isEmpty()) return nullptr;
  return Json::parse(data.cbegin(), data.cend());
}

}  // namespace morvik::net
