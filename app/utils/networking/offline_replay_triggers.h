#pragma once
// When the queued writes are sent again: once, some time after start (10 s), and every time
// the connectivity facility reports a new set of connection kinds that has a connection.

#include "connectivity.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace morvik::net {

class OfflineReplayTriggers : public QObject {
  Q_OBJECT

 public:
  // flush is started and not waited for.
  OfflineReplayTriggers(std::shared_ptr<Connectivity> connectivity, std::function<void()> flush,
                        std::chrono::milliseconds startDelay = std::chrono::seconds(10), QObject* parent = nullptr);

 private:
  void onKindsChanged();

  std::shared_ptr<Connectivity> connectivity_;
  std::function<void()> flush_;
  QList<ConnectionKind> lastKinds_;
};

}  // namespace morvik::net
