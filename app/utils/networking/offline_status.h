#pragma once
// Whether the back-end could be reached at the last request, and how many writes wait in the
// offline queue: what the home page's offline notice shows. Any answer of the server (even an
// error status) means it is reachable; a request that got none means it is not.

#include <QObject>

#include <memory>

namespace morvik::net {

class OfflineStatus : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool backendUnreachable() const { return unreachable_; }
  int pendingWrites() const { return pendingWrites_; }

  void noteAnswer() { setUnreachable(false); }
  void noteNoAnswer() { setUnreachable(true); }
  void setPendingWrites(int count);

 signals:
  void changed();

 private:
  void setUnreachable(bool unreachable);

  bool unreachable_ = false;
  int pendingWrites_ = 0;
};

// The process's status, which its HTTP client and the queue's replay keep.
std::shared_ptr<OfflineStatus> processOfflineStatus();

}  // namespace morvik::net
