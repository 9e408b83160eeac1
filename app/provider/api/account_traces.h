#pragma once
// What the response cache and the offline queue keep of the signed-in account, and how the
// store has them forgotten at sign-out.

#include "utils/networking/http_request.h"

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
  // Takes a write out of the offline queue (by its "X-Request-ID"): a record whose creation
  // waits there was deleted again. No such write: nothing happens.
  virtual QCoro::Task<> withdrawQueuedWrite(QString requestId) = 0;
  // Gives a queued write a new body: a record whose creation waits there was changed again.
  // False when it is no longer queued.
  virtual QCoro::Task<bool> amendQueuedWrite(QString requestId, net::Json body) = 0;
};

}  // namespace morvik
