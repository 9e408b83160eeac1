/*
 * Builds requests, recognises those that carry a credential and turns the JSON query into URL
 * text. Encoding happens only in fullUrl, so stages can edit the query as plain values until then.
 */
#include "http_request.h"

namespace morvik::net {

HttpRequest::HttpRequest(QByteArray method, QUrl url, Json query, RequestBody body, const RequestOptions& options)
    : method(std::move(method)),
      url(std::move(url)),
      query(query.is_null() ? Json::object() : std::move(query)),
      headers(options.headers),
      body(std::move(body)),
      carriesCredential(options.carriesCredential) {
  // Set after the headers were copied, so an explicit content type wins over one among them.
  if (!options.contentType.isEmpty()) headers.set("content-type", options.contentType);
}

bool carriesCredential(const HttpRequest& request) {
  const QString path = request.path();
  return request.carriesCredential || path.contains(u"/v2/auth/") || path.endsWith(u"/v2/exam-computer/token");
}

QUrl HttpRequest::fullUrl() const {
  if (query.empty()) return url;
  // Encoded by hand: QUrlQuery leaves "+" alone, which servers read as a blank.
  QByteArray text;
  for (const auto& [name, value] : query.items()) {
    if (!text.isEmpty()) text += '&';
    // For example {"q":"a+b","n":null,"ok":true} becomes q=a%2Bb&n=&ok=true.
    text +=
        QUrl::toPercentEncoding(QString::fromStdString(name)) + '=' + QUrl::toPercentEncoding(queryValueText(value));
  }
  QUrl full = url;
  // Replaces any query already in the URL; with no query values the URL is returned untouched
  // above.
  full.setQuery(QString::fromLatin1(text), QUrl::StrictMode);
  return full;
}

QString queryValueText(const Json& value) {
  // Taken out directly, because dump would put quotes around the text.
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

}  // namespace morvik::net
