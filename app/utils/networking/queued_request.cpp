/*
 * Turns a write into a row of texts and millisecond times, and such a row back into a write. On
 * the way in the credentials are dropped: headers are filtered and credential query values
 * blanked, while the account fingerprint is kept beside them. On the way back each text is parsed
 * again, and a text of the wrong form throws instead of giving half a request. The reasons for
 * undelivered writes are mapped to names and back separately.
 */
#include "queued_request.h"

#include "account_fingerprint.h"

#include <stdexcept>

namespace morvik::net {

namespace {

// Credentials, what the transport computes, and what only concerns one connection.
bool isStoredHeader(const QByteArray& name) {
  // Entries must be in lower case, because the name is lowered before the comparison; "Connection"
  // in this list would match nothing.
  static const QByteArrayList left = {"authorization",
                                      "content-length",
                                      "connection",
                                      "keep-alive",
                                      "proxy-authenticate",
                                      "proxy-authorization",
                                      "te",
                                      "trailer",
                                      "transfer-encoding",
                                      "upgrade"};
  return !left.contains(name.toLower());
}

Json headersJson(const HttpHeaders& headers) {
  Json object = Json::object();
  for (const auto& [name, value] : headers.entries()) {
    // If a name repeats in the same spelling, the later value replaces the earlier.
    if (isStoredHeader(name)) object[name.toStdString()] = value.toStdString();
  }
  return object;
}

Json queryJson(Json query) {
  for (const QString& name : credentialQueryParameters()) {
    // The check keeps a parameter the request never had from being added: {"connectionCode": "x",
    // "page": 2} becomes {"connectionCode": null, "page": 2}, and a query without the code stays
    // as it is.
    if (query.contains(name.toStdString())) query[name.toStdString()] = nullptr;
  }
  return query;
}

// Only JSON bodies: a plain text could not be told apart from a JSON string when it is read
// back, and would be sent in another form.
Json bodyJson(const RequestBody& body) {
  if (std::holds_alternative<std::monostate>(body)) return nullptr;
  if (const auto* json = std::get_if<Json>(&body)) return *json;
  if (std::holds_alternative<QString>(body)) throw std::invalid_argument("a text body cannot be queued");
  throw std::invalid_argument("a multipart body cannot be queued");
}

// The reverse of bodyJson: no body is stored as the text "null", so a null read back means no
// body.
RequestBody bodyOf(const Json& data) {
  if (data.is_null()) return std::monostate{};
  return data;
}

Json parse(const QString& text) { return Json::parse(text.toStdString()); }

}  // namespace

QString undeliveredReasonName(UndeliveredWrite::Reason reason) {
  // Without a default case a compiler can warn when a new reason has no name here.
  switch (reason) {
    case UndeliveredWrite::Reason::refused:
      return QStringLiteral("refused");
    case UndeliveredWrite::Reason::stale:
      return QStringLiteral("stale");
    case UndeliveredWrite::Reason::expired:
      return QStringLiteral("expired");
    case UndeliveredWrite::Reason::noAccess:
      return QStringLiteral("noAccess");
    case UndeliveredWrite::Reason::unreadable:
      return QStringLiteral("unreadable");
  }
  return QStringLiteral("refused");
}

UndeliveredWrite::Reason undeliveredReasonOf(const QString& name) {
  // "refused" is left out because it is the fallback below. A new reason has to join this list, or
  // its name reads back as refused.
  for (const auto reason : {UndeliveredWrite::Reason::stale, UndeliveredWrite::Reason::expired,
                            UndeliveredWrite::Reason::noAccess, UndeliveredWrite::Reason::unreadable}) {
    if (name == undeliveredReasonName(reason)) return reason;
  }
  return UndeliveredWrite::Reason::refused;
}

const QStringList& credentialQueryParameters() {
  static const QStringList names = {QStringLiteral("examComputerToken"), QStringLiteral("connectionCode")};
  return names;
}

StoredRequestRow toStoredRow(const QString& id, const HttpRequest& request, const QDateTime& now) {
  StoredRequestRow row;
  row.id = id;
  row.method = QString::fromLatin1(request.method);
  // Fully encoded, because fromStoredRow reads it in strict mode, which rejects characters that
  // should have been encoded.
  row.path = request.url.toString(QUrl::FullyEncoded);
  row.headers = QString::fromStdString(headersJson(request.headers).dump());
  row.queryParameters = QString::fromStdString(queryJson(request.query).dump());
  row.data = QString::fromStdString(bodyJson(request.body).dump());
  // Taken from the request's own headers, as the stored ones no longer include "Authorization".
  row.account = accountFingerprint(request.headers);
  row.queuedAtMs = now.toMSecsSinceEpoch();
  return row;
}

QueuedRequest fromStoredRow(const StoredRequestRow& row) {
  QueuedRequest queued;
  queued.id = row.id;
  queued.retryCount = int(row.retryCount);
  queued.account = row.account;
  queued.queuedAt = QDateTime::fromMSecsSinceEpoch(row.queuedAtMs, Qt::UTC);
  // 0 stands for "never" and leaves the date invalid; 1000 would give one second past the epoch,
  // in UTC.
  if (row.lastAttemptAtMs > 0) queued.lastAttemptAt = QDateTime::fromMSecsSinceEpoch(row.lastAttemptAtMs, Qt::UTC);
  if (row.notBeforeMs > 0) queued.notBefore = QDateTime::fromMSecsSinceEpoch(row.notBeforeMs, Qt::UTC);
  const Json headers = parse(row.headers);
  HttpRequest& request = queued.request;
  request.method = row.method.toLatin1();
  request.url = QUrl(row.path, QUrl::StrictMode);
  request.query = parse(row.queryParameters);
  // A text such as "[]" parses without error, so the shape needs its own check.
  if (!request.query.is_object()) throw std::invalid_argument("the stored query is no object");
  for (const auto& [name, value] : headers.items()) {
    request.headers.append(QByteArray::fromStdString(name), QByteArray::fromStdString(value.get<std::string>()));
  }
  request.body = bodyOf(parse(row.data));
  return queued;
}

}  // namespace morvik::net
