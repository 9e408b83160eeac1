/*
 * Replays stored writes: each due row of the current account is read afresh, given its credentials
 * and sent, then removed, kept for later or moved to the undelivered ones, as replayVerdictOf()
 * decides. Only one run is active at a time, and a flush() during it merely asks for another pass.
 * suspend() stops the run between rows and waits for its end. A run that ends without being
 * suspended plans a retry for the earliest row that has to wait.
 */
#include "offline_queue_flusher.h"

#include "custom_offline_queue_interceptor.h"
#include "net_logging.h"
#include "request_exception.h"

#include <QCoroSignal>
#include <QCoroTimer>

#include <algorithm>

namespace morvik::net {

namespace {

QString describe(const QueuedRequest& queued) { return queued.id + u' ' + queued.request.url.toString(); }

// The server is not taking writes now, whatever the write.
bool endsRun(int status) { return status == 401 || status == 429 || (status >= 502 && status <= 504); }

// Reads both forms of the header, a number of seconds or a date measured against now. Negative
// numbers and past dates give 0; a missing or unreadable value gives nullopt, which leaves
// retryDelay() to its own doubling.
std::optional<std::chrono::seconds> retryAfterOf(const HttpResponse& answer, const QDateTime& now) {
  const QByteArray value = answer.headers.value("Retry-After").trimmed();
  if (value.isEmpty()) return std::nullopt;
  bool number = false;
  const qint64 wait = value.toLongLong(&number);
  if (number) return std::chrono::seconds(std::max<qint64>(wait, 0));
  // An HTTP date ends in "GMT", which Qt's RFC 2822 reader does not take.
  QString date = QString::fromLatin1(value);
  // Chopping three characters leaves the blank that must stand before the offset.
  if (date.endsWith(u" GMT")) date = date.chopped(3) + QStringLiteral("+0000");
  const QDateTime at = QDateTime::fromString(date, Qt::RFC2822Date);
  if (!at.isValid()) return std::nullopt;
  return std::chrono::seconds(std::max<qint64>(now.secsTo(at), 0));
}

// After an attempt one of the two is set. Exceptions other than RequestException are not caught
// here and end the pass in flush().
struct Sent {
  std::optional<HttpResponse> answer;
  std::optional<RequestException> failure;
};

}  // namespace

ReplayVerdict replayVerdictOf(const RequestException* failure) {
  if (!failure) return ReplayVerdict::delivered;
  if (!failure->response()) return ReplayVerdict::keepAndEndRun;
  const int status = failure->statusCode();
  // Tested before the temporary refusals, so that a 429 or 503 stops the whole run instead of
  // holding back only this row.
  if (endsRun(status)) return ReplayVerdict::keepAndEndRun;
  return isTemporaryRefusal(status) ? ReplayVerdict::keep : ReplayVerdict::refused;
}

// A wait named by the server wins, up to 24 hours. Otherwise the delay doubles with each attempt:
// 5 s for the first, 10 s for the second, 320 s for the seventh, and from the eighth on 640 s is
// cut to 600 s.
std::chrono::milliseconds retryDelay(int attempt, const HttpResponse& answer, const QDateTime& now) {
  if (const std::optional<std::chrono::seconds> asked = retryAfterOf(answer, now))
    return std::min<std::chrono::milliseconds>(*asked, std::chrono::hours(24));
  const std::chrono::milliseconds first = std::chrono::seconds(5);
  const std::chrono::milliseconds longest = std::chrono::minutes(10);
  std::chrono::milliseconds delay = first;
  // Stopping at the longest delay also keeps a high attempt number from overflowing the value.
  for (int step = 1; step < attempt && delay < longest; ++step) delay *= 2;
  return std::min(delay, longest);
}

OfflineQueueFlusher::OfflineQueueFlusher(OfflineFlushServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

QCoro::Task<> OfflineQueueFlusher::flush() {
  if (suspended_) co_return;
  // This caller returns at once, before anything is sent for it; the active run picks up the flag
  // and makes another pass.
  if (running_) {
    runAgain_ = true;
    co_return;
  }
  running_ = true;
  do {
    // Cleared before the pass, so that a flush() arriving during it is not lost.
    runAgain_ = false;
    try {
      co_await flushOnce();
    } catch (const std::exception& failure) {
      // Rows not yet handled stay queued for the next run.
      qCWarning(lcNet).noquote() << "FlushOfflineQueue: stopped: " + QString::fromUtf8(failure.what());
    }
    if (services_.status) co_await refreshPendingWrites(services_.queue, services_.status);
    if (!suspended_ && !runAgain_) co_await armNextRetry();
  } while (runAgain_ && !suspended_);
  // Must be false before the signal, because a waiter in suspend() may go on as soon as it is
  // emitted.
  running_ = false;
  emit runsEnded();
}

QCoro::Task<> OfflineQueueFlusher::suspend() {
  suspended_ = true;
  // A row being sent is finished first. Without an active run the signal would not come, so there
  // is nothing to wait for.
  if (running_) co_await qCoro(this, &OfflineQueueFlusher::runsEnded);
}

// Starts no run by itself; queued rows wait for the next flush().
void OfflineQueueFlusher::resume() { suspended_ = false; }

QCoro::Task<> OfflineQueueFlusher::flushOnce() {
  if (!services_.connectivity->isConnected()) {
    qCDebug(lcNet) << "FlushOfflineQueue: no connection";
    co_return;
  }
  const QList<QueuedRequest> listed = co_await services_.queue->getQueuedRequests();
  for (const QueuedRequest& entry : listed) {
    if (suspended_) co_return;
    // Every row ages, also one of an account that is not signed in now.
    if (entry.queuedAt.secsTo(services_.now()) >= std::chrono::duration_cast<std::chrono::seconds>(maximumAge).count()) {
      // Age is judged before the pause and the account, so neither can keep a row beyond the
      // limit.
      co_await giveUp(entry, UndeliveredWrite::Reason::expired);
      continue;
    }
    // As it stands now: the run may have waited long since the list was read.
    const std::optional<QueuedRequest> row = co_await services_.queue->queuedRequest(entry.id);
    if (!row) continue;
    if (row->notBefore.isValid() && row->notBefore > services_.now()) continue;
    // Asked again for each row, since the account may change while the run is suspended.
    const QString account = co_await services_.currentAccount();
    if (row->account != account) continue;
    const bool goOn = co_await replay(*row);
    if (!goOn) co_return;
  }
}

QCoro::Task<bool> OfflineQueueFlusher::replay(QueuedRequest queued) {
  // Credentials are filled into this copy only. The row in queued is what gets reported and moved
  // to the undelivered ones, and it stays without them.
  HttpRequest request = queued.request;
  const bool filled = co_await fillCredentialParameters(request);
  if (!filled) {
    co_await giveUp(queued, UndeliveredWrite::Reason::noAccess);
    co_return true;
  }
  // The row's id stays the same over all attempts, so a server can recognise a write it has
  // already handled.
  request.headers.set("X-Request-ID", queued.id.toLatin1());
  request.headers.set("X-Queued-At", queued.queuedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1());
  request.replayAccount = queued.account;

  int attempt = queued.retryCount;
  // The counter is shared by both sends: with a stored count of 2 the first goes out as 3, and a
  // repeat after a refreshed credential as 4. The request is taken by value, so the repeat starts
  // from the same one.
  const auto sendOnce = [this, &attempt](HttpRequest request) -> QCoro::Task<Sent> {
    request.headers.set("X-Request-Retry", QByteArray::number(++attempt));
    Sent sent;
    try {
      sent.answer = co_await services_.send(std::move(request));
    } catch (const RequestException& error) {
      sent.failure = error;
    }
    co_return sent;
  };
  Sent sent = co_await sendOnce(request);
  // The credential is refreshed at most once per row. A second 401, or a failed refresh, leaves
  // the 401 for the verdict, which keeps the row and ends the run.
  if (sent.failure && sent.failure->statusCode() == 401 && services_.refreshCredential) {
    const bool refreshed = co_await services_.refreshCredential();
    if (refreshed) sent = co_await sendOnce(request);
  }

  const QString prefix = QStringLiteral("FlushOfflineQueue: Retry #") + QString::number(attempt);
  const RequestException* failure = sent.failure ? &*sent.failure : nullptr;
  const ReplayVerdict verdict = replayVerdictOf(failure);
  if (verdict == ReplayVerdict::delivered) {
    co_await services_.queue->removeRequest(queued.id);
    qCDebug(lcNet).noquote() << prefix + ": Success " + describe(queued);
    report({queued, sent.answer, std::nullopt});
    co_await QCoro::sleepFor(services_.pause);
    co_return true;
  }
  if (verdict == ReplayVerdict::refused) {
    const int status = failure->statusCode();
    qCWarning(lcNet).noquote() << prefix + ": Refused " + describe(queued) + " with status " + QString::number(status);
    // A conflict (409) is recorded as stale, to set it apart from other refusals.
    co_await giveUp(queued, status == 409 ? UndeliveredWrite::Reason::stale : UndeliveredWrite::Reason::refused, status);
    co_await QCoro::sleepFor(services_.pause);
    co_return true;
  }
  const QString cause = failure->response() ? QStringLiteral("status ") + QString::number(failure->statusCode())
                                            : requestFailureKindName(failure->kind());
  qCDebug(lcNet).noquote() << prefix + ": Failed " + describe(queued) + " because of " + cause;
  // One reading of the clock serves both the attempt's time and the pause. An invalid notBefore
  // means no pause, as flushOnce() tests isValid() first.
  const QDateTime now = services_.now();
  // Without an answer the next connection is the trigger; an answer asks for a pause.
  const QDateTime notBefore =
      failure->response() ? now.addMSecs(retryDelay(attempt, *failure->response(), now).count()) : QDateTime();
  // Not sent at all (another account came in between): no attempt is counted.
  if (failure->kind() != RequestFailureKind::cancel) co_await services_.queue->recordAttempt(queued.id, attempt, now, notBefore);
  // With keep, only this row waits and the next one is tried; keepAndEndRun stops the run.
  co_return verdict == ReplayVerdict::keep;
}

// A null value marks a credential to be filled in now; absent parameters and those with a value
// stay untouched. The first credential that can't be had gives false, and replay() then gives the
// row up.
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

QCoro::Task<> OfflineQueueFlusher::giveUp(QueuedRequest queued, UndeliveredWrite::Reason reason, int status) {
  qCWarning(lcNet).noquote() << "FlushOfflineQueue: Giving up " + describe(queued) + QStringLiteral(": ") +
                                    undeliveredReasonName(reason);
  // Moved before it is reported, so a listener that looks at the queue finds the row already
  // there.
  co_await services_.queue->moveToUndelivered(queued, reason, status);
  report({queued, std::nullopt, reason});
}

QCoro::Task<> OfflineQueueFlusher::armNextRetry() {
  if (!services_.schedule) co_return;
  QDateTime next;
  try {
    // Read again, because the pass has just changed the rows and their pauses.
    const QList<QueuedRequest> rows = co_await services_.queue->getQueuedRequests();
    for (const QueuedRequest& row : rows) {
      if (row.notBefore.isValid() && (!next.isValid() || row.notBefore < next)) next = row.notBefore;
    }
  } catch (const std::exception& failure) {
    qCWarning(lcNet).noquote() << "FlushOfflineQueue: no retry planned: " + QString::fromUtf8(failure.what());
    co_return;
  }
  const QDateTime now = services_.now();
  // Nothing is planned if a timer still ahead fires no later than needed: one armed for 10:00 also
  // serves a row due at 10:05, but a row due at 9:55 gets its own.
  if (!next.isValid() || (retryArmedFor_.isValid() && retryArmedFor_ > now && retryArmedFor_ <= next)) co_return;
  retryArmedFor_ = next;
  services_.schedule(std::chrono::milliseconds(std::max<qint64>(now.msecsTo(next), 0)), [this] {
    // Cleared first, so that the run started here can plan the next retry afresh.
    retryArmedFor_ = QDateTime();
    flush();
  });
}

void OfflineQueueFlusher::report(const ReplayOutcome& outcome) const {
  if (services_.outcome) services_.outcome(outcome);
}

}  // namespace morvik::net

#include "moc_offline_queue_flusher.cpp"
