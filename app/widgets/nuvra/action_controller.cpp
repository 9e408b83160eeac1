/*
 * Runs a coroutine on a controller's behalf, counts it towards busy and routes its failure.
 * guarded() first records a failure as a map and only afterwards looks whether the controller
 * still exists: a living one lowers its count and then emits failed(), while a destroyed one has
 * its failure sent through LateFailures.
 */
#include "action_controller.h"

#include "late_failures.h"
#include "request_failure_report.h"

#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcActions, "morvik.actions", QtInfoMsg)

namespace morvik {

void ActionController::runAction(QCoro::Task<> action, const char* what) {
  guarded(QPointer<ActionController>(this), std::move(action), what);
}

void ActionController::reportFailure(const std::exception& failure, const char* what) {
  qCInfo(lcActions) << what << "failed:" << failure.what();
  emit failed(failureForQml(failure));
}

QCoro::Task<> ActionController::guarded(QPointer<ActionController> controller, QCoro::Task<> action,
                                        const char* what) {
  // Only the steps from 0 to 1 and from 1 to 0 emit: two overlapping actions count 1, 2, 1, 0 and
  // signal busyChanged twice.
  if (controller->running_++ == 0) emit controller->busyChanged();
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
  // The QPointer turns null when the controller is destroyed during the await, so no member may be
  // touched before this test.
  if (!controller) {
    if (failure) {
      qCWarning(lcActions) << what << "failed after its page closed";
      emit LateFailures::instance().failed(*failure);
    }
    co_return;
  }
  // Not busy any more by the time the screen shows the failure.
  if (--controller->running_ == 0) emit controller->busyChanged();
  if (failure) emit controller->failed(*failure);
}

}  // namespace morvik

#include "moc_action_controller.cpp"
