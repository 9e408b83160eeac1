/*
 * Names the failure kinds and composes the exception's message once, at construction, so that
 * what() only hands out a stored text.
 */
#include "request_exception.h"

#include <QMetaEnum>

namespace morvik::net {

QString requestFailureKindName(RequestFailureKind kind) {
  switch (kind) {
    case RequestFailureKind::connectionTimeout:
      return QStringLiteral("connectionTimeout");
    case RequestFailureKind::sendTimeout:
      return QStringLiteral("sendTimeout");
    case RequestFailureKind::receiveTimeout:
      return QStringLiteral("receiveTimeout");
    case RequestFailureKind::badCertificate:
      return QStringLiteral("badCertificate");
    case RequestFailureKind::badResponse:
      return QStringLiteral("badResponse");
    case RequestFailureKind::cancel:
      return QStringLiteral("cancel");
    case RequestFailureKind::connectionError:
      return QStringLiteral("connectionError");
    case RequestFailureKind::unknown:
      return QStringLiteral("unknown");
  }
  return QStringLiteral("unknown");
}

// The message is built from the members, because the parameters have been moved from by then. A
// 404 to a GET without a transport error reads "badResponse GET", the URL, then "(status 404)".
RequestException::RequestException(RequestFailureKind kind, HttpRequest request, std::optional<HttpResponse> response,
                                   std::optional<UnderlyingError> error)
    : kind_(kind), request_(std::move(request)), response_(std::move(response)), error_(std::move(error)) {
  // The query may hold tokens, so only the bare URL is named.
  QString text = QStringLiteral("%1 %2 %3")
                     .arg(requestFailureKindName(kind_), QString::fromLatin1(request_.method),
                          request_.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
  if (response_) text += QStringLiteral(" (status %1)").arg(response_->statusCode);
  // Qt's own messages repeat the full URL, so a transport error is named by its code.
  if (error_ && error_->code != QNetworkReply::NoError) {
    // Gives the enumerator's name, such as "ConnectionRefusedError"; a code outside the enum has
    // none and adds nothing after the colon.
    text += QStringLiteral(": ") +
            QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error_->code));
  } else if (error_ && !error_->message.isEmpty()) {
    // Reached only when the code is NoError, so this text does not come with a Qt network error.
    text += QStringLiteral(": ") + error_->message;
  }
  // Kept as a member because what() returns a pointer into it, valid as long as the exception is
  // unchanged.
  message_ = text.toStdString();
}

}  // namespace morvik::net
