/*
 * Flattens a caught exception into a FailureReport and then into a map for QML. The exception's
 * dynamic type decides what is filled in: a request failure brings its kind, socket flag and
 * response, a localized message its title and message, and anything else just its text. Optional
 * parts are left out of the map when they are absent.
 */
#include "request_failure_report.h"

#include "bounded_json.h"
#include "localized_message.h"
#include "request_exception.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <nlohmann/json.hpp>

namespace morvik {
namespace {

// Failures of the operating system's sockets, as Qt reports them; proxy and other transport
// failures are not.
bool isSocketError(QNetworkReply::NetworkError code) {
  switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return true;
    default:
      return false;
  }
}

FailureKind kindOf(net::RequestFailureKind kind) {
  // The outer switch has no default, so a compiler that checks enum switches can point out a new
  // kind; unknown, or a value outside the enum, falls through to the last return.
  switch (kind) {
    case net::RequestFailureKind::connectionTimeout:
      return FailureKind::connectionTimeout;
    case net::RequestFailureKind::sendTimeout:
      return FailureKind::sendTimeout;
    case net::RequestFailureKind::receiveTimeout:
      return FailureKind::receiveTimeout;
    case net::RequestFailureKind::badCertificate:
      return FailureKind::badCertificate;
    case net::RequestFailureKind::badResponse:
      return FailureKind::badResponse;
    case net::RequestFailureKind::cancel:
      return FailureKind::cancel;
    case net::RequestFailureKind::connectionError:
      return FailureKind::connectionError;
    case net::RequestFailureKind::unknown:
      break;
  }
  return FailureKind::unknown;
}

// Converts the decoded body from one JSON library to the other by way of text. The nlohmann
// handler covers the dump as well as the decoding, so either failure yields the raw answer as a
// string.
QJsonValue bodyOf(const net::HttpResponse& response) {
  try {
    const net::Json body = response.decodedBody();
    // Undefined, unlike a JSON null, makes failureForQml leave out the "body" key.
    if (body.is_null()) return QJsonValue::Undefined;
    // QJsonDocument is built around an array or object at the top, so the body travels inside an
    // array: "ok" becomes ["ok"], and first() takes it out again.
    const QByteArray wrapped = QByteArray::fromStdString(net::Json::array({body}).dump());
    return QJsonDocument::fromJson(wrapped).array().first();
  } catch (const net::JsonTooDeep& tooDeep) {
    return QString::fromUtf8(tooDeep.what());  // never walked: it would exhaust the stack
  } catch (const nlohmann::json::exception&) {
    return QString::fromUtf8(response.data);  // an answer that claims JSON but isn't: its text
  }
}

}  // namespace

FailureReport failureReportOf(const net::RequestException& failure) {
  FailureReport report;
  report.type = FailureReport::Type::requestFailure;
  report.kind = kindOf(failure.kind());
  report.socketError = failure.error() && isSocketError(failure.error()->code);
  if (const auto& response = failure.response()) {
    report.hasResponse = true;
    // A status of 0 or less counts as none, though hasResponse stays true.
    if (response->statusCode > 0) report.status = response->statusCode;
    report.body = bodyOf(*response);
  }
  report.text = QString::fromUtf8(failure.what());
  return report;
}

FailureReport failureReportOf(const std::exception& failure) {
  // Overloads are picked by static type, so a request failure caught as std::exception arrives
  // here; the cast sends it to the fuller overload.
  if (const auto* request = dynamic_cast<const net::RequestException*>(&failure)) return failureReportOf(*request);
  FailureReport report;
  if (const auto* localized = dynamic_cast<const LocalizedMessage*>(&failure)) {
    report.type = FailureReport::Type::localizedMessage;
    report.title = localized->title();
    report.message = localized->message();
  }
  report.text = QString::fromUtf8(failure.what());
  return report;
}

QVariantMap failureForQml(const std::exception& failure) {
  const FailureReport report = failureReportOf(failure);
  // Both tables are indexed by the enumerators' numeric values, so their order must follow the
  // enums; a new enumerator needs its name at the same position.
  static const char* kinds[] = {"connectionTimeout", "sendTimeout", "receiveTimeout",  "badCertificate",
                                "badResponse",       "cancel",      "connectionError", "unknown"};
  static const char* types[] = {"request", "localized", "other"};
  QVariantMap map{{"type", types[int(report.type)]},
                  {"kind", kinds[int(report.kind)]},
                  {"socketError", report.socketError},
                  {"hasResponse", report.hasResponse},
                  {"text", report.text}};
  if (report.type == FailureReport::Type::localizedMessage) {
    map.insert("title", report.title);
    map.insert("message", report.message);
  }
  if (report.status) map.insert("status", *report.status);
  if (!report.body.isUndefined()) map.insert("body", report.body.toVariant());
  // The path and the queued mark are not part of FailureReport, so they are read from the
  // exception itself.
  if (const auto* request = dynamic_cast<const net::RequestException*>(&failure)) {
    map.insert("path", request->request().path());
    if (request->queued()) map.insert("queued", true);
  }
  return map;
}

}  // namespace morvik
