/*
 * Tags writes with an identifier on the way out and decides on their failure whether to store
 * them, record them as refused or let them go. Storing and recording are awaited, so the caller
 * learns of the failure only after the queue has been tried; clearing stale writes after an answer
 * runs unawaited. Failures of the queue itself are logged and do not replace the failure of the
 * request. After these queue operations the status, if there is one, gets fresh counts.
 */
#include "custom_offline_queue_interceptor.h"

#include "account_fingerprint.h"
#include "net_logging.h"

#include <QUuid>

namespace morvik::net {

namespace {

bool isWrite(const QByteArray& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

// Whether the write is kept; awaited, so that its caller hears whether it was.
QCoro::Task<bool> store(std::shared_ptr<OfflineReqQueue> queue, std::shared_ptr<OfflineStatus> status, QString id,
                        HttpRequest request) {
  // Taken before the request is moved into the queue, because the warning below still needs it.
  const QString url = request.url.toString();
  bool stored = false;
  try {
    co_await queue->addRequest(id, std::move(request));
    stored = true;
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "OfflineReqQueue: Request " + id + u' ' + url +
                                      " not queued: " + QString::fromUtf8(failure.what());
  }
  // Also runs when storing failed, so the status shows what the queue really holds.
  if (status) co_await refreshPendingWrites(queue, status);
  co_return stored;
}

// The parameters are values, not references: the coroutine keeps its own copies across each wait,
// whatever happens to the caller's request.
QCoro::Task<> recordRefusal(std::shared_ptr<OfflineReqQueue> queue, std::shared_ptr<OfflineStatus> status,
                            HttpRequest request, int code) {
  try {
    co_await queue->recordRefused(std::move(request), code);
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "OfflineReqQueue: a refused write is not kept for the learner: " +
                                      QString::fromUtf8(failure.what());
  }
  if (status) co_await refreshPendingWrites(queue, status);
}

// Runs on its own, like the storing.
QCoro::Task<> removeStale(std::shared_ptr<OfflineReqQueue> queue, std::shared_ptr<OfflineStatus> status,
                          HttpRequest request) {
  try {
    // Takes the request by reference, which is fine here because the copy lives in this
    // coroutine's frame until the wait ends.
    co_await queue->removeSuperseded(request);
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "OfflineReqQueue: stale writes to " + request.url.toString() +
                                      " not removed: " + QString::fromUtf8(failure.what());
  }
  if (status) co_await refreshPendingWrites(queue, status);
}

}  // namespace

// Needs a status that is not null; the callers here check that first. Both figures are read before
// either is set, so if one read throws, the status keeps its former pair.
QCoro::Task<> refreshPendingWrites(std::shared_ptr<OfflineReqQueue> queue, std::shared_ptr<OfflineStatus> status) {
  try {
    const int pending = co_await queue->countRequests();
    QList<UndeliveredWrite> undelivered = co_await queue->undeliveredWrites();
    status->setPendingWrites(pending);
    status->setUndeliveredWrites(std::move(undelivered));
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "OfflineReqQueue: cannot count the waiting writes: " + QString::fromUtf8(failure.what());
  }
}

// The switch has no default, so a compiler can warn when a new kind is not sorted in; a value
// outside the enumeration counts as not queueing.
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

bool isNeverQueued(const HttpRequest& request) {
  const QString path = request.path();
  // Only the end of the path is compared, so the rule holds under any base path, and the method
  // counts too: a GET to the same path is not matched.
  return (request.method == "POST" &&
          (path.endsWith(u"/text-to-speech") || path.endsWith(u"/v2/student/learning-session") ||
           path.endsWith(u"/v2/exam-computer/learning-session"))) ||
         (request.method == "DELETE" && path.endsWith(u"/v2/exam-computer/current-learning-session"));
}

bool isRetriedAfterServerError(const HttpRequest& request) {
  return request.method == "POST" && request.path().endsWith(u"/v2/student/question/answers");
}

// For example, 503 and 429 are temporary, while 400 and 422 are final and let onError() record a
// refused answer.
bool isTemporaryRefusal(int status) {
  return status == 401 || status == 408 || status == 425 || status == 429 || status >= 500;
}

// A timeout queues any write by its kind alone. A 503 queues only the learner's answers; on
// another write it is left as an ordinary failure. A 404 never queues.
bool queuesFailure(const RequestException& failure) {
  if (isQueueingFailure(failure.kind())) return true;
  return failure.response() && failure.statusCode() >= 500 && isRetriedAfterServerError(failure.request());
}

CustomOfflineQueueInterceptor::CustomOfflineQueueInterceptor(std::shared_ptr<OfflineReqQueue> queue,
                                                             std::shared_ptr<OfflineStatus> status)
    : queue_(std::move(queue)), status_(std::move(status)) {}

QCoro::Task<std::optional<HttpResponse>> CustomOfflineQueueInterceptor::onRequest(HttpRequest& request) {
  // The credential stage ran before: a replay goes out only under the account that made it.
  if (request.replayAccount && accountFingerprint(request.headers) != *request.replayAccount) {
    throw RequestException(RequestFailureKind::cancel, request, std::nullopt,
                           UnderlyingError{QNetworkReply::NoError, QStringLiteral("another account is signed in")});
  }
  // An identifier already present is kept, so a write sent again with its headers goes out under
  // the same one. Its presence also marks the request as a write for onResponse() and onError().
  if (isWrite(request.method) && !request.headers.contains("X-Request-ID")) {
    request.headers.set("X-Request-ID", QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1());
  }
  co_return std::nullopt;
}

// The removal is started without waiting, so the answer is not held up by the queue; it works on
// its own copy of the request.
QCoro::Task<> CustomOfflineQueueInterceptor::onResponse(const HttpRequest& request, HttpResponse&) {
  if (status_) status_->noteAnswer();
  // The state the server now has is newer than any queued one; a queued replay would undo it.
  if (request.headers.contains("X-Request-ID") && isStateWrite(request)) removeStale(queue_, status_, request);
  co_return;
}

// At most one of the three branches runs. A request marked "X-Request-Retry" is neither stored nor
// recorded here, which keeps a replay from being queued a second time. The status hears of a
// missing response as no answer, of a 404 as an answer, and of a 503 as neither.
QCoro::Task<std::optional<HttpResponse>> CustomOfflineQueueInterceptor::onError(RequestException& failure) {
  const HttpRequest& request = failure.request();
  if (status_ && failure.kind() != RequestFailureKind::cancel) {
    // A gateway's 5xx while the back-end restarts is no sign that it is back.
    if (!failure.response()) {
      status_->noteNoAnswer();
    } else if (failure.statusCode() < 500) {
      status_->noteAnswer();
    }
  }
  // A credential is never written to disk: such a write simply fails.
  if (request.headers.contains("X-Request-ID") && queuesFailure(failure) &&
      !request.headers.contains("X-Request-Retry") && !carriesCredential(request) && !isNeverQueued(request)) {
    const QString id = QString::fromLatin1(request.headers.value("X-Request-ID"));
    const bool stored = co_await store(queue_, status_, id, request);
    // If storing failed, the failure stays unmarked, so the caller does not take the write for
    // kept.
    if (stored) failure.markQueued();
  } else if (isRetriedAfterServerError(request) && failure.response() && !isTemporaryRefusal(failure.statusCode()) &&
             !request.headers.contains("X-Request-Retry")) {
    // No screen waits for the answers: the learner hears of their refusal from the notice.
    co_await recordRefusal(queue_, status_, request, failure.statusCode());
  } else if (status_ && !failure.response()) {
    refreshPendingWrites(queue_, status_);  // the notice shows what waits from earlier
  }
  // No answer takes the failure's place: even a queued write still reaches its caller as a
  // failure.
  co_return std::nullopt;
}

}  // namespace morvik::net
