#include "api_provider_support.h"

Q_LOGGING_CATEGORY(lcApiProvider, "morvik.api.store", QtInfoMsg)

namespace morvik {

namespace {

QCoro::Task<> logFailure(QCoro::Task<> work, const char* what) {
  try {
    co_await std::move(work);
  } catch (const std::exception& error) {
    qCDebug(lcApiProvider) << what << "failed:" << error.what();
  }
}

}  // namespace

void detached(QCoro::Task<> work, const char* what) { logFailure(std::move(work), what); }

void withdrawQueuedCopy(AccountTraces& traces, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException& requestFailure) {
    const QByteArray id = requestFailure.request().headers.value("X-Request-ID");
    // Started now, so it runs after the queue stage's own storing of the same write.
    if (!id.isEmpty()) detached(traces.withdrawQueuedWrite(QString::fromLatin1(id)), "withdrawing a queued write");
  } catch (...) {
  }
}

QCoro::Task<std::shared_ptr<QuestionCatalogSet>> asCatalogSet(QCoro::Task<QuestionCatalogSet> answer) {
  co_return std::make_shared<QuestionCatalogSet>(co_await std::move(answer));
}

}  // namespace morvik
