#pragma once
// The failure of one HTTP request, as every caller receives it.

#include "http_request.h"
#include "http_response.h"

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace morvik::net {

enum class RequestFailureKind {
  connectionTimeout,
  sendTimeout,
  receiveTimeout,
  badCertificate,
  badResponse,  // an answer arrived with a status outside 200 to 299
  cancel,
  connectionError,  // no connection was made, or it broke
  unknown,
};

QString requestFailureKindName(RequestFailureKind kind);

// The error beneath the failure: Qt's network error when the transport reported one.
struct UnderlyingError {
  QNetworkReply::NetworkError code = QNetworkReply::NoError;
  QString message;
};

class RequestException : public std::exception {
 public:
  RequestException(RequestFailureKind kind, HttpRequest request, std::optional<HttpResponse> response = std::nullopt,
                   std::optional<UnderlyingError> error = std::nullopt);

  RequestFailureKind kind() const { return kind_; }
  const HttpRequest& request() const { return request_; }
  const std::optional<HttpResponse>& response() const { return response_; }
  const std::optional<UnderlyingError>& error() const { return error_; }
  // The status of the answer, or 0 when none arrived.
  int statusCode() const { return response_ ? response_->statusCode : 0; }
  // The offline queue keeps the write and sends it later: its caller shows it as saved for
  // later, never as failed.
  bool queued() const { return queued_; }
  void markQueued() { queued_ = true; }

  // Kind, method, URL without its query, status and the underlying message; never headers.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  RequestFailureKind kind_;
  HttpRequest request_;
  std::optional<HttpResponse> response_;
  std::optional<UnderlyingError> error_;
  bool queued_ = false;
  std::string message_;
};

}  // namespace morvik::net
