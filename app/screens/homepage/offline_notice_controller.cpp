/*
 * Presents the shared offline status to the view and lets the user discard the first write that
 * cannot be delivered. Nothing is cached here: the properties read the status each time, and its
 * changed signal is what makes the view read them again.
 */
#include "offline_notice_controller.h"

#include "offline_services.h"
#include "undelivered_write_text.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOfflineNotice, "morvik.home.offline", QtInfoMsg)

namespace morvik {

namespace {

// The parameters are taken by value because they must outlive the caller while the discard is
// awaited. Failures are caught here since the caller does not await the task.
QCoro::Task<> discarding(OfflineNoticeController::Discard discard, QString id) {
  try {
    co_await discard(std::move(id));
  } catch (const std::exception& failure) {
    qCWarning(lcOfflineNotice) << "the undelivered write stays:" << failure.what();
  }
}

}  // namespace

OfflineNoticeController::OfflineNoticeController(QObject* parent)
    : OfflineNoticeController(net::processOfflineStatus(), net::discardUndeliveredWrite, parent) {}

OfflineNoticeController::OfflineNoticeController(std::shared_ptr<net::OfflineStatus> status, Discard discard,
                                                 QObject* parent)
    : QObject(parent), status_(std::move(status)), discard_(std::move(discard)) {
  connect(status_.get(), &net::OfflineStatus::changed, this, &OfflineNoticeController::changed);
}

QString OfflineNoticeController::undelivered() const {
  const QList<net::UndeliveredWrite>& writes = status_->undeliveredWrites();
  return writes.isEmpty() ? QString() : undeliveredWriteText(writes.front());
}

void OfflineNoticeController::discardUndelivered() {
  const QList<net::UndeliveredWrite>& writes = status_->undeliveredWrites();
  // Takes the same front entry that undelivered() describes; with an empty list nothing happens.
  if (!writes.isEmpty()) discarding(discard_, writes.front().id);
}

}  // namespace morvik

#include "moc_offline_notice_controller.cpp"
