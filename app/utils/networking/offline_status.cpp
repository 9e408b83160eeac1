/*
 * Keeps the latest queue and back-end state in memory; each setter returns early when nothing
 * differs and otherwise stores the value before emitting changed(), so listeners read the new one.
 */
#include "offline_status.h"

#include "net_logging.h"

namespace morvik::net {

void OfflineStatus::setPendingWrites(int count) {
  if (count == pendingWrites_) return;
  pendingWrites_ = count;
  emit changed();
}

void OfflineStatus::setUndeliveredWrites(QList<UndeliveredWrite> writes) {
  const auto ids = [](const QList<UndeliveredWrite>& list) {
    QStringList all;
    for (const UndeliveredWrite& write : list) all << write.id;
    return all;
  };
  // Two lists are equal when the same ids stand in the same order; other fields do not count.
  if (ids(writes) == ids(undelivered_)) return;
  undelivered_ = std::move(writes);
  emit changed();
}

void OfflineStatus::setUnreachable(bool unreachable) {
  if (unreachable == unreachable_) return;
  unreachable_ = unreachable;
  qCInfo(lcNet) << (unreachable ? "the back-end cannot be reached" : "the back-end answers again");
  emit changed();
}

std::shared_ptr<OfflineStatus> processOfflineStatus() {
  static const auto status = std::make_shared<OfflineStatus>();
  return status;
}

}  // namespace morvik::net

#include "moc_offline_status.cpp"
