#include "offline_queue_flusher.h"

#include "custom_offline_queue_interceptor.h"
#include "net_logging.h"
#include "request_exception.h"

#include <QCoroTimer>

namespace morvik::net {

namespace {

constexpr qint64 maximumAgeSeconds = 7 * 24 * 3600;

QString describe(const QueuedRequest& queued) { return queued.id + u' ' + queued.request.url.toString(); }

}  // namespace

OfflineQueueFlusher::OfflineQueueFlusher(OfflineFlushServices services) : services_(std::move(services)) {}

QCoro::Task<> OfflineQueueFlusher::flush() {
  if (running_) {
    runAgain_ = true;
    co_return;
  }
  running_ = true;
  do {
    runAgain_ = false;
    try {
      co_await flushOnce();
    } catch (const std::exception& failure) {
      // Rows not yet handled stay queued for the next run.
      qCWarning(lcNet).noquote() << "FlushOfflineQueue: stopped: " + QString::fromUtf8(failure.what());
    }
  } while (runAgain_);
  running_ = false;
  if (services_.status) co_await refreshPendingWrites(services_.queue, services_.status);
}

QCoro::Task<> OfflineQueueFlusher::flushOnce() {
  if (!services_.connectivity->isConnected()) {
    qCDebug(lcNet) << "FlushOfflineQueue: no connection";
    co_return;
  }
  const QList<QueuedRequest> queued = co_await services_.queue->getQueuedRequests();
  if (queued.isEmpty()) co_return;
  const QString account = co_await services_.currentAccount();
  for (const QueuedRequest& request : queued) {
    // Every row ages, also one of an account that is not signed in now.
    if (request.queuedAt.secsTo(services_.now()) >= maximumAgeSeconds) {
      const QString reason = QStringLiteral("queued more than 7 days ago");
      co_await drop(request, reason);
      continue;
    }
    if (request.account != account) continue;
    if (!co_await replay(request)) co_return;
  }
}

QCoro::Task<bool> OfflineQueueFlusher::replay(QueuedRequest queued) {
  HttpRequest request = queued.request;
  if (!co_await fillCredentialParameters(request)) {
    const QString reason = QStringLiteral("its access code is no longer there");
    co_await drop(queued, reason);
    co_return true;
  }
  const int attempt = queued.retryCount + 1;
  request.headers.set("X-Request-ID", queued.id.toLatin1());
  request.headers.set("X-Request-Retry", QByteArray::number(attempt));
  const QString prefix = QStringLiteral("FlushOfflineQueue: Retry #") + QString::number(attempt);

  std::optional<RequestException> failure;
  try {
    co_await services_.send(std::move(request));
  } catch (const RequestException& error) {
    failure = error;
  }
  if (!failure || (failure->response() && !queuesFailure(*failure))) {
    co_await services_.queue->removeRequest(queued.id);
    if (failure) {
      qCWarning(lcNet).noquote() << prefix + ": Refused " + describe(queued) + " with status " +
                                        QString::number(failure->statusCode());
    } else {
      qCDebug(lcNet).noquote() << prefix + ": Success " + describe(queued);
    }
    co_await QCoro::sleepFor(services_.pause);
    co_return true;
  }
  const QString cause = failure->response() ? QStringLiteral("status ") + QString::number(failure->statusCode())
                                            : requestFailureKindName(failure->kind());
  qCDebug(lcNet).noquote() << prefix + ": Failed " + describe(queued) + " because of " + cause;
  if (attempt >= maximumAttempts) {
    const QString reason = QStringLiteral("no answer after %1 attempts").arg(attempt);
    co_await drop(queued, reason);
  } else {
    co_await services_.queue->setRetryCount(queued.id, attempt);
  }
  co_return false;
}

QCoro::Task<bool> OfflineQueueFlusher::fillCredentialParameters(HttpRequest& request) {
  for (const QString& name : credentialQueryParameters()) {
    const std::string key = name.toStdString();
    if (!request.query.contains(key) || !request.query[key].is_null()) continue;
    const std::optional<QString> value = co_await services_.credentialParameter(name);
    if (!value || value->isEmpty()) co_return false;
    request.query[key] = value->toStdString();
  }
  co_return true;
}

QCoro::Task<> OfflineQueueFlusher::drop(QueuedRequest queued, QString reason) {
  qCWarning(lcNet).noquote() << "FlushOfflineQueue: Dropping " + describe(queued) + QStringLiteral(": ") + reason;
  co_await services_.queue->removeRequest(queued.id);
}

}  // namespace morvik::net
