/*
 * Sends each call through one path: null query values are removed, the client is awaited, the
 * listeners are told, and the response goes back to be parsed. An exception from the client leaves
 * sendTo before the listeners are called.
 */
#include "rest_parser.h"

#include "api_endpoint.h"

namespace morvik::net {

// The client is held by reference and must outlive the parser and its running requests.
RestParser::RestParser(HttpClient& client, QString baseAddress)
    : client_(client), baseAddress_(std::move(baseAddress)) {}

int RestParser::addListener(Listener listener) {
  // Ids count up from 0 and are not reused after a removal.
  listeners_.emplace(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void RestParser::removeListener(int id) { listeners_.erase(id); }

void RestParser::notifyListeners() const {
  // A copy: a listener may add or remove listeners.
  const auto listeners = listeners_;
  // A listener removed during this round is still called in it; one added waits for the next.
  for (const auto& [id, listener] : listeners) listener();
}

QCoro::Task<std::optional<QByteArray>> RestParser::getBinary(QString pathOrUrl, Json query) {
  const QUrl url(absoluteUrl(baseAddress_, pathOrUrl));
  removeNullValues(&query);
  const HttpResponse response = co_await sendTo(HttpRequest("GET", url, std::move(query)));
  if (response.data.isEmpty()) co_return std::nullopt;
  co_return response.data;
}

void RestParser::removeNullValues(Json* query) {
  if (!query || !query->is_object()) return;
  for (auto entry = query->begin(); entry != query->end();) {
    // erase() returns the following entry, so the loop must not advance again.
    entry = entry->is_null() ? query->erase(entry) : std::next(entry);
  }
}

QCoro::Task<HttpResponse> RestParser::send(QByteArray method, QString path, Json query, RequestBody body,
                                           RequestOptions options) {
  removeNullValues(&query);
  co_return co_await sendTo(
      HttpRequest(std::move(method), QUrl(joinedUrl(baseAddress_, path)), std::move(query), std::move(body), options));
}

QCoro::Task<HttpResponse> RestParser::sendTo(HttpRequest request) {
  HttpResponse response = co_await client_.request(std::move(request));
  notifyListeners();
  co_return response;
}

bool RestParser::isEmptyAnswer(const HttpResponse& response) {
  // Trimmed first, so " null\n" counts as empty too; getBinary tests the raw bytes instead.
  const QByteArray body = response.data.trimmed();
  return body.isEmpty() || body == "null";
}

}  // namespace morvik::net
