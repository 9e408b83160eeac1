#include "custom_offline_queue_interceptor.h"

#include "net_logging.h"

#include <QUuid>

namespace morvik::net {

namespace {

bool isWrite(const QByteArray& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

// Runs on its own; the failure it stores is already on its way to the caller.
QCoro::Task<> store(std::shared_ptr<OfflineReqQueue> queue, QString id, HttpRequest request) {
  const QString url = request.url.toString();
  try {
    co_await queue->addRequest(id, std::move(request));
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "OfflineReqQueue: Request " + id + u' ' + url +
                                      " not queued: " + QString::fromUtf8(failure.what());
  }
}

}  // namespace

bool isQueueingFailure(RequestFailureKind kind) {
  switch (kind) {
    case RequestFailureKind::connectionError:
    case RequestFailureKind::connectionTimeout:
    case RequestFailureKind::receiveTimeout:
    case RequestFailureKind::unknown:
    case RequestFailureKind::sendTimeout:
    case RequestFailureKind::badCertificate:
      return true;
    case RequestFailureKind::badResponse:
    case RequestFailureKind::cancel:
      return false;
  }
  return false;
}

CustomOfflineQueueInterceptor::CustomOfflineQueueInterceptor(std::shared_ptr<OfflineReqQueue> queue)
    : queue_(std::move(queue)) {}

QCoro::Task<std::optional<HttpResponse>> CustomOfflineQueueInterceptor::onRequest(HttpRequest& request) {
  if (isWrite(request.method) && !request.headers.contains("X-Request-ID")) {
    request.headers.set("X-Request-ID", QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1());
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<HttpResponse>> CustomOfflineQueueInterceptor::onError(const RequestException& failure) {
  const HttpRequest& request = failure.request();
  // A credential is never written to disk: such a write simply fails.
  if (request.headers.contains("X-Request-ID") && isQueueingFailure(failure.kind()) &&
      !request.headers.contains("X-Request-Retry") && !carriesCredential(request)) {
    store(queue_, QString::fromLatin1(request.headers.value("X-Request-ID")), request);
  }
  co_return std::nullopt;
}

}  // namespace morvik::net
