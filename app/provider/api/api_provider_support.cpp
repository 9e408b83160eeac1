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

}  // namespace morvik
