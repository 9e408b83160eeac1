#include "offline_status.h"

namespace morvik::net {

void OfflineStatus::setPendingWrites(int count) {
  if (count == pendingWrites_) return;
  pendingWrites_ = count;
  emit changed();
}

void OfflineStatus::setUnreachable(bool unreachable) {
  if (unreachable == unreachable_) return;
  unreachable_ = unreachable;
  emit changed();
}

std::shared_ptr<OfflineStatus> processOfflineStatus() {
  static const auto status = std::make_shared<OfflineStatus>();
  return status;
}

}  // namespace morvik::net
