#pragma once
// The store's services a benchmark has no use for: no admin password, no traces of accounts.

#include "provider/api/account_traces.h"
#include "provider/api/exam_password_verifier.h"

namespace morvik::bench {

class NoPassword : public ExamPasswordVerifier {
 public:
  void setPassword(QString) override {}
};

class NoTraces : public AccountTraces {
 public:
  QCoro::Task<QString> currentFingerprint() override { co_return QString(); }
  QCoro::Task<> forget(QString) override { co_return; }
  QCoro::Task<> withdrawQueuedWrite(QString) override { co_return; }
};

}  // namespace morvik::bench
