#pragma once
// Whether the back-end could be reached at the last request, how many writes wait in the
// offline queue and which will never arrive: what the home page's offline notice and the
// settings show. An answer of the server below 500 means it is reachable; a request that got
// none means it is not; a 5xx (a gateway while the back-end restarts) changes nothing.

#include "queued_request.h"

#include <QList>
#include <QObject>

#include <memory>

namespace morvik::net {

class OfflineStatus : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool backendUnreachable() const { return unreachable_; }
  int pendingWrites() const { return pendingWrites_; }
  const QList<UndeliveredWrite>& undeliveredWrites() const { return undelivered_; }

  void noteAnswer() { setUnreachable(false); }
  void noteNoAnswer() { setUnreachable(true); }
  void setPendingWrites(int count);
  void setUndeliveredWrites(QList<UndeliveredWrite> writes);

 signals:
  void changed();

 private:
  void setUnreachable(bool unreachable);

  bool unreachable_ = false;
  int pendingWrites_ = 0;
  QList<UndeliveredWrite> undelivered_;
};

// The process's status, which its HTTP client and the queue's replay keep.
std::shared_ptr<OfflineStatus> processOfflineStatus();

}  // namespace morvik::net
