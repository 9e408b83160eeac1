#pragma once
// Secrets in the system keyring through QtKeychain (Secret Service, Credential Manager).

#include "credential_protector.h"

#include <chrono>

namespace morvik::storage {

class KeychainCredentialProtector : public CredentialProtector {
 public:
  // A keyring that does not answer within the limit fails the operation rather than hanging.
  explicit KeychainCredentialProtector(QString service, std::chrono::milliseconds limit = std::chrono::seconds(20));

  QCoro::Task<std::optional<QString>> read(const QString& key) override;
  QCoro::Task<> write(const QString& key, const QString& secret) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  QString service_;
  std::chrono::milliseconds limit_;
};

}  // namespace morvik::storage
