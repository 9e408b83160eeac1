/*
 * Helpers for the store's writes: work that runs unwatched, a test for failures whose write is
 * queued, and ids that tie a local record to its waiting creation request.
 */
#include "api_provider_support.h"

Q_LOGGING_CATEGORY(lcApiProvider, "morvik.api.store", QtInfoMsg)

namespace morvik {

namespace {

// The task is taken by value so the coroutine's frame owns it. The text behind what is only
// pointed to, so it must outlive the work, as a literal does.
QCoro::Task<> logFailure(QCoro::Task<> work, const char* what) {
  try {
    co_await std::move(work);
  } catch (const std::exception& error) {
    qCDebug(lcApiProvider) << what << "failed:" << error.what();
  }
}

}  // namespace

void detached(QCoro::Task<> work, const char* what) { logFailure(std::move(work), what); }

// Rethrows to learn the type, so failure must hold an exception; a type other than
// RequestException counts as not queued.
bool isQueued(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException& requestFailure) {
    return requestFailure.queued();
  } catch (...) {
  }
  return false;
}

namespace {
const QString pendingPrefix = QStringLiteral("offline-");
}  // namespace

QString pendingRecordIdOf(const QString& requestId) { return pendingPrefix + requestId; }

QString pendingRecordId(const net::RequestException& queuedCreation) {
  return pendingRecordIdOf(QString::fromLatin1(queuedCreation.request().headers.value("X-Request-ID")));
}

// "offline-ab12" gives "ab12"; "57" gives nothing.
std::optional<QString> pendingCreationOf(const QString& recordId) {
  if (!recordId.startsWith(pendingPrefix)) return std::nullopt;
  return recordId.mid(pendingPrefix.size());
}

QCoro::Task<std::shared_ptr<QuestionCatalogSet>> asCatalogSet(QCoro::Task<QuestionCatalogSet> answer) {
  co_return std::make_shared<QuestionCatalogSet>(co_await std::move(answer));
}

}  // namespace morvik
