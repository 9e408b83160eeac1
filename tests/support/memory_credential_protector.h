/*
 * Serves reads, writes and removals from a hash, after a check that throws before the hash is
 * touched if a failure flag is set.
 */
#pragma once
// A credential protector that keeps secrets in memory; it can be told to fail.

#include "credential_protector.h"

#include <QHash>

namespace morvik::test {

class MemoryCredentialProtector : public storage::CredentialProtector {
 public:
  QHash<QString, QString> secrets;
  bool failing = false;
  bool backendMissing = false;

  QCoro::Task<std::optional<QString>> read(const QString& key) override {
    check();
    const auto found = secrets.constFind(key);
    // An unknown key is an empty result, not an error.
    if (found == secrets.constEnd()) co_return std::nullopt;
    co_return *found;
  }
  QCoro::Task<> write(const QString& key, const QString& secret) override {
    check();
    secrets.insert(key, secret);
    co_return;
  }
  QCoro::Task<> remove(const QString& key) override {
    check();
    secrets.remove(key);
    co_return;
  }

 private:
  // Either flag causes the error; backendMissing is also passed along in it.
  void check() const {
    if (failing || backendMissing) throw storage::CredentialStoreError("keyring failed", backendMissing);
  }
};

}  // namespace morvik::test
