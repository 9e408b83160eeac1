/*
 * Sends one request through Qt's network manager, suspends until the reply has finished and then
 * judges the outcome. A ReplyWatchdog made for each reply records time-outs, oversized answers and
 * refused redirects; its reason is looked at first, then the size, then whether an HTTP answer
 * arrived. Only an answer that passes all three becomes a response, and the other outcomes are
 * thrown as a RequestException without one.
 */
#include "native_http_adapter.h"

#include "credential_origin.h"
#include "net_logging.h"
#include "reply_watchdog.h"
#include "request_exception.h"

#include <QCoroSignal>
#include <QFile>
#include <QHttpMultiPart>
#include <QPointer>

namespace morvik::net {

namespace {

constexpr int maximumRedirects = 5;

// Covers the errors Qt reports by itself; limits that the watchdog enforces go through
// kindForWatchdog() instead. Proxy trouble counts as a connection problem, since the server was
// not reached either way.
RequestFailureKind kindForTransportError(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
      return RequestFailureKind::connectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
      return RequestFailureKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
      return RequestFailureKind::badCertificate;
    case QNetworkReply::OperationCanceledError:
      return RequestFailureKind::cancel;
    default:
      return RequestFailureKind::unknown;
  }
}

RequestFailureKind kindForWatchdog(ReplyWatchdog::Reason reason) {
  switch (reason) {
    case ReplyWatchdog::Reason::connectTimeout:
      return RequestFailureKind::connectionTimeout;
    case ReplyWatchdog::Reason::sendTimeout:
      return RequestFailureKind::sendTimeout;
    case ReplyWatchdog::Reason::receiveTimeout:
      return RequestFailureKind::receiveTimeout;
    // A refused redirect and an oversized answer both end up here; only the message added in
    // send() tells them apart.
    default:
      return RequestFailureKind::unknown;
  }
}

// Qt reports HTTP error statuses as errors of 200 and above; below that the transport failed.
bool answerArrived(QNetworkReply* reply) {
  // A status alone is not enough: a connection that breaks during the body already has one, but
  // its error lies below 200. A 404 also sets an error, yet one above 200, and counts as an
  // answer.
  const bool hasStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  return hasStatus &&
         (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied);
}

QHttpMultiPart* encodeMultipart(const HttpRequest& request, const MultipartForm& form) {
  auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  multipart->setBoundary(form.boundary());
  for (const MultipartPart& part : form.parts()) {
    QHttpPart wirePart;
    QByteArray disposition = "form-data; name=\"" + part.name.toUtf8() + '"';
    if (part.fileName) disposition += "; filename=\"" + part.fileName->toUtf8() + '"';
    wirePart.setRawHeader("Content-Disposition", disposition);
    if (!part.contentType.isEmpty()) wirePart.setRawHeader("Content-Type", part.contentType);
    if (part.filePath.isEmpty()) {
      wirePart.setBody(part.data);
    } else {
      // The multipart is the file's parent because setBodyDevice() takes no ownership, and the
      // device must stay open until the body has been sent.
      auto* file = new QFile(part.filePath, multipart);
      if (!file->open(QIODevice::ReadOnly)) {
        const QString message = QStringLiteral("cannot read %1").arg(part.filePath);
        // Also closes and frees the files already opened for earlier parts.
        delete multipart;
        throw RequestException(RequestFailureKind::unknown, request, std::nullopt,
                               UnderlyingError{QNetworkReply::NoError, message});
      }
      wirePart.setBodyDevice(file);
    }
    multipart->append(wirePart);
  }
  return multipart;
}

// Any other kind of body gives no bytes; send() handles forms before it comes here.
QByteArray encodeBody(const RequestBody& body) {
  if (const auto* json = std::get_if<Json>(&body)) return QByteArray::fromStdString(json->dump());
  if (const auto* text = std::get_if<QString>(&body)) return text->toUtf8();
  return {};
}

// Each hop is compared with the address first asked for, not with the hop before it. Without an
// "Authorization" header another origin is fine, as long as https does not drop to a weaker
// scheme.
bool redirectAllowed(const HttpRequest& request, const QUrl& target) {
  if (request.url.scheme() == u"https" && target.scheme() != u"https") return false;
  return !request.headers.contains("authorization") || sameOrigin(request.url, target);
}

QString tooLargeMessage(qint64 limit) { return QStringLiteral("the answer is larger than %1 bytes").arg(limit); }

HttpResponse responseOf(QNetworkReply* reply) {
  HttpResponse response;
  response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  for (const auto& [name, value] : reply->rawHeaderPairs()) response.headers.append(name, value);
  response.data = reply->readAll();
  return response;
}

}  // namespace

NativeHttpAdapter::NativeHttpAdapter(HttpTimeouts timeouts) : timeouts_(timeouts) {}

// The request is held by reference across the wait and read by the redirect handler, so the caller
// must keep it alive until the task ends.
QCoro::Task<HttpResponse> NativeHttpAdapter::send(const HttpRequest& request) {
  QNetworkRequest wire(request.fullUrl());
  // With this policy Qt holds each redirect until redirectAllowed() is emitted, which the handler
  // below does or withholds.
  wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  wire.setMaximumRedirectsAllowed(maximumRedirects);
  for (const auto& [name, value] : request.headers.entries()) wire.setRawHeader(name, value);

  QNetworkReply* sent = nullptr;
  if (const auto* form = std::get_if<MultipartForm>(&request.body)) {
    // Set after the caller's headers, so it replaces a content type among them. It must name the
    // boundary used in the body, or the server can't split the parts.
    wire.setRawHeader("content-type", "multipart/form-data; boundary=" + form->boundary());
    QHttpMultiPart* multipart = encodeMultipart(request, *form);
    sent = network_.sendCustomRequest(wire, request.method, multipart);
    // The reply reads the body while it sends, so the form and its open files must live as long as
    // the reply and go with it.
    multipart->setParent(sent);
  } else {
    sent = network_.sendCustomRequest(wire, request.method, encodeBody(request.body));
  }
  const QPointer<QNetworkReply> reply(sent);
  auto* watchdog = new ReplyWatchdog(reply, timeouts_);
  // The watchdog is the context object, so the connection ends when it is destroyed.
  QObject::connect(reply, &QNetworkReply::redirected, watchdog, [&request, reply, watchdog](const QUrl& target) {
    if (redirectAllowed(request, target)) {
      emit reply->redirectAllowed();
    } else {
      qCWarning(lcNet) << "refused a redirect to" << target.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
      watchdog->refuseRedirect();
    }
  });

  // A reply that has already finished won't emit the signal again, and waiting for it would never
  // end.
  if (!reply->isFinished()) co_await qCoro(reply.data(), &QNetworkReply::finished);
  // Deletion happens only once control is back in the event loop, so the reply can still be read
  // below. Add no co_await after this line.
  reply->deleteLater();

  // Checked before the reply's own error, so that the recorded reason wins over whatever error the
  // reply ended with.
  if (watchdog->reason() != ReplyWatchdog::Reason::none) {
    const QString message = watchdog->reason() == ReplyWatchdog::Reason::refusedRedirect ? QStringLiteral("redirect refused")
                            : watchdog->reason() == ReplyWatchdog::Reason::tooLarge ? tooLargeMessage(timeouts_.maxResponseBytes)
                                                                                    : QStringLiteral("timed out");
    throw RequestException(kindForWatchdog(watchdog->reason()), request, std::nullopt,
                           UnderlyingError{QNetworkReply::NoError, message});
  }
  // An answer that came in at once was not seen growing past the limit.
  if (answerArrived(reply) && reply->bytesAvailable() > timeouts_.maxResponseBytes) {
    throw RequestException(RequestFailureKind::unknown, request, std::nullopt,
                           UnderlyingError{QNetworkReply::NoError, tooLargeMessage(timeouts_.maxResponseBytes)});
  }
  if (answerArrived(reply)) co_return responseOf(reply);
  // A body cut short lands here even if its status was known; it is not passed on as a response.
  throw RequestException(kindForTransportError(reply->error()), request, std::nullopt,
                         UnderlyingError{reply->error(), reply->errorString()});
}

}  // namespace morvik::net
