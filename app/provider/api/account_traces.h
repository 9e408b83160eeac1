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
};

}  // namespace morvik
