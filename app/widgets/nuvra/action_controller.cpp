#include "action_controller.h"

#include "request_failure_report.h"

#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcActions, "morvik.actions", QtInfoMsg)

namespace morvik {

void ActionController::runAction(QCoro::Task<> action, const char* what) { guarded(std::move(action), what); }

void ActionController::reportFailure(const std::exception& failure, const char* what) {
  qCInfo(lcActions) << what << "failed:" << failure.what();
  emit failed(failureForQml(failure));
}

QCoro::Task<> ActionController::guarded(QCoro::Task<> action, const char* what) {
  if (running_++ == 0) emit busyChanged();
  std::optional<QVariantMap> failure;
  try {
    co_await std::move(action);
  } catch (const std::exception& caught) {
    qCInfo(lcActions) << what << "failed:" << caught.what();
    failure = failureForQml(caught);
  } catch (...) {
    qCWarning(lcActions) << what << "failed without an exception type";
    failure = QVariantMap{{"type", "other"}, {"text", QString()}};
  }
  // Not busy any more by the time the screen shows the failure.
  if (--running_ == 0) emit busyChanged();
  if (failure) emit failed(*failure);
}

}  // namespace morvik
