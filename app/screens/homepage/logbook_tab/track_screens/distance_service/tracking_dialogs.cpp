/*
 * Turns each dialog into a signal that carries a request number, and matches the number that comes
 * back through answer(). The two location prompts suspend their coroutine until answered() brings
 * their own number, while the leaving warning parks its callback under its number and returns at
 * once. A failure gets no number, since nothing waits for it.
 */
#include "tracking_dialogs.h"

#include "request_failure_report.h"

#include <QCoroSignal>
#include <QQmlEngine>

namespace morvik {

TrackingDialogs& TrackingDialogs::instance() {
  static auto* dialogs = new TrackingDialogs;
  return *dialogs;
}

TrackingDialogs* TrackingDialogs::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
  return &instance();
}

QCoro::Task<bool> TrackingDialogs::answerTo(int requestId) {
  for (;;) {
    const auto [id, chosen] = co_await qCoro(this, &TrackingDialogs::answered);
    if (id == requestId) co_return chosen;
  }
}

QCoro::Task<bool> TrackingDialogs::explainLocationAccess() {
  const int id = nextId_++;
  // A QCoro task runs at once up to its first wait, so answered() is already listened to when the
  // request goes out; a handler that answers within the emit would otherwise be missed.
  QCoro::Task<bool> answer = answerTo(id);
  emit explainLocationAccessRequested(id);
  co_return co_await std::move(answer);
}

QCoro::Task<bool> TrackingDialogs::locationBlocked() {
  const int id = nextId_++;
  QCoro::Task<bool> answer = answerTo(id);
  emit locationBlockedRequested(id);
  co_return co_await std::move(answer);
}

void TrackingDialogs::leavingAustria(std::function<void()> ok) {
  const int id = nextId_++;
  okActions_.insert(id, std::move(ok));
  emit leavingAustriaRequested(id);
}

void TrackingDialogs::showFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    emit failed(failureForQml(error));
  }
}

void TrackingDialogs::answer(int requestId, bool chosen) {
  // take() removes the callback, so a second answer with the same number finds an empty function
  // and runs nothing.
  if (const std::function<void()> ok = okActions_.take(requestId); ok && chosen) ok();
  emit answered(requestId, chosen);
}

}  // namespace morvik

#include "moc_tracking_dialogs.cpp"
