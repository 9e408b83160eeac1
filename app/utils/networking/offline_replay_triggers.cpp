/*
 * Calls the flush callback from two sides: a single-shot timer set at construction, and a change
 * to a new set of connection kinds.
 */
#include "offline_replay_triggers.h"

#include <QTimer>

namespace morvik::net {

OfflineReplayTriggers::OfflineReplayTriggers(std::shared_ptr<Connectivity> connectivity, std::function<void()> flush,
                                             std::chrono::milliseconds startDelay, QObject* parent)
    : QObject(parent),
      connectivity_(std::move(connectivity)),
      flush_(std::move(flush)),
      lastKinds_(connectivity_->kinds()) {
  connect(connectivity_.get(), &Connectivity::kindsChanged, this, &OfflineReplayTriggers::onKindsChanged);
  QTimer::singleShot(startDelay, this, [this] { flush_(); });
}

void OfflineReplayTriggers::onKindsChanged() {
  const QList<ConnectionKind> kinds = connectivity_->kinds();
  if (kinds == lastKinds_) return;
  // Stored even when it is none, so that losing and regaining the same connection counts as a
  // change.
  lastKinds_ = kinds;
  if (!kinds.contains(ConnectionKind::none)) flush_();
}

}  // namespace morvik::net
