#pragma once
// The request-and-parse layer: one endpoint call becomes one request through the HTTP client,
// and its answer the result of the type the caller expects. The listeners hear of every
// answer that arrives, before it is parsed; a failure reaches the caller unchanged and tells
// nobody.
//
// Expected types: void (the answer is not read), std::optional<T> (an empty answer gives
// nothing), or T (an empty answer fails with ResponseTypeError).

#include "http_client.h"
#include "parse_by_type.h"

#include "models/secret_fields.h"

#include <QString>

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

namespace morvik::net {

// A generated model record (see tools/model_schema.md).
template <class B>
concept ModelBody = requires(const B& body) {
  B::kModelName;
  { body.toJson() } -> std::convertible_to<Json>;
};

class RestParser {
 public:
  using Listener = std::function<void()>;

  // Paths are joined to baseAddress with one "/" between them (see joinedUrl).
  RestParser(HttpClient& client, QString baseAddress);

  int addListener(Listener listener);
  void removeListener(int id);
  void notifyListeners() const;

  template <class T>
  QCoro::Task<T> get(QString path, Json query = Json::object()) {
    co_return parser<T>(co_await send("GET", path, std::move(query), {}, {}));
  }
  template <class T>
  QCoro::Task<T> post(QString path, RequestBody body = {}, RequestOptions options = {}, Json query = Json::object()) {
    co_return parser<T>(co_await send("POST", path, std::move(query), std::move(body), options));
  }
  template <class T>
  QCoro::Task<T> put(QString path, RequestBody body = {}) {
    co_return parser<T>(co_await send("PUT", path, Json::object(), std::move(body), {}));
  }
  template <class T>
  QCoro::Task<T> patch(QString path, RequestBody body = {}, Json query = Json::object()) {
    co_return parser<T>(co_await send("PATCH", path, std::move(query), std::move(body), {}));
  }
  template <class T>
  QCoro::Task<T> deleteRequest(QString path, RequestBody body = {}, Json query = Json::object()) {
    co_return parser<T>(co_await send("DELETE", path, std::move(query), std::move(body), {}));
  }

  // A model record as the body: a record with a secret field marks the request as carrying
  // a credential, so that it is never queued or cached.
  template <class T, ModelBody B>
  QCoro::Task<T> post(QString path, const B& body, RequestOptions options = {}, Json query = Json::object()) {
    options.carriesCredential = options.carriesCredential || models::hasSecretField<B>;
    return post<T>(std::move(path), RequestBody(body.toJson()), std::move(options), std::move(query));
  }
  template <class T, ModelBody B>
  QCoro::Task<T> put(QString path, const B& body) {
    return bodyRequest<T>("PUT", std::move(path), Json::object(), body);
  }
  template <class T, ModelBody B>
  QCoro::Task<T> patch(QString path, const B& body, Json query = Json::object()) {
    return bodyRequest<T>("PATCH", std::move(path), std::move(query), body);
  }
  template <class T, ModelBody B>
  QCoro::Task<T> deleteRequest(QString path, const B& body, Json query = Json::object()) {
    return bodyRequest<T>("DELETE", std::move(path), std::move(query), body);
  }

  // The answer's raw bytes, nothing for an empty answer. A path beginning with "http" is used
  // as the whole URL (documents on other hosts); any other is appended to the base address.
  QCoro::Task<std::optional<QByteArray>> getBinary(QString pathOrUrl, Json query = Json::object());

  // Removes, in the caller's map, every entry whose value is null.
  static void removeNullValues(Json* query);

  // Reads the answer's body as T (see the class comment).
  template <class T>
  static T parser(const HttpResponse& response);

 private:
  template <class T, ModelBody B>
  QCoro::Task<T> bodyRequest(QByteArray method, QString path, Json query, const B& body) {
    RequestOptions options;
    options.carriesCredential = models::hasSecretField<B>;
    return parsed<T>(send(std::move(method), std::move(path), std::move(query), body.toJson(), std::move(options)));
  }
  template <class T>
  static QCoro::Task<T> parsed(QCoro::Task<HttpResponse> answer) {
    co_return parser<T>(co_await std::move(answer));
  }
  QCoro::Task<HttpResponse> send(QByteArray method, QString path, Json query, RequestBody body, RequestOptions options);
  QCoro::Task<HttpResponse> sendTo(HttpRequest request);
  static bool isEmptyAnswer(const HttpResponse& response);

  HttpClient& client_;
  QString baseAddress_;
  std::map<int, Listener> listeners_;
  int nextListenerId_ = 0;
};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
T RestParser::parser(const HttpResponse& response) {
  if constexpr (std::is_void_v<T>) {
    return;
  } else if constexpr (detail::IsOptional<T>::value) {
    if (isEmptyAnswer(response)) return std::nullopt;
    return ParseByType<typename T::value_type>::read(response.data);
  } else {
    if (isEmptyAnswer(response)) throw ResponseTypeError("the answer is empty, but a result was expected");
    return ParseByType<T>::read(response.data);
  }
}

}  // namespace morvik::net
