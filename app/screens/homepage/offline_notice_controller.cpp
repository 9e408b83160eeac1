#include "offline_notice_controller.h"

namespace morvik {

OfflineNoticeController::OfflineNoticeController(QObject* parent)
    : OfflineNoticeController(net::processOfflineStatus(), parent) {}

OfflineNoticeController::OfflineNoticeController(std::shared_ptr<net::OfflineStatus> status, QObject* parent)
    : QObject(parent), status_(std::move(status)) {
  connect(status_.get(), &net::OfflineStatus::changed, this, &OfflineNoticeController::changed);
}

}  // namespace morvik
