#pragma once
// What the response cache and the offline queue keep of the signed-in account, and how the
// store has them forgotten at sign-out.

#include <QCoroTask>
#include <QString>

namespace morvik {

class AccountTraces {
 public:
  virtual ~AccountTraces() = default;
  // The account the requests speak for now; taken while its credential still exists.
  virtual QCoro::Task<QString> currentFingerprint() = 0;
  // Removes that account's cached answers and queued writes.
  virtual QCoro::Task<> forget(QString fingerprint) = 0;
  // Takes a write out of the offline queue (by its "X-Request-ID"), so that a change the store
  // put back is not made on the server later. No such write: nothing happens.
  virtual QCoro::Task<> withdrawQueuedWrite(QString requestId) = 0;
};

}  // namespace morvik
