#pragma once
// The keyring when one answers; otherwise the user-only file, announced by one warning.
// Once the keyring is found missing the process keeps to the file. A secret lives in one of the
// two at a time: one kept in the keyring leaves the file, one found in the file (written while
// the keyring was missing) moves into the keyring, and a removal removes it from both.

#include "credential_protector.h"

#include <memory>

namespace morvik::storage {

class SystemCredentialProtector : public CredentialProtector {
 public:
  SystemCredentialProtector(std::unique_ptr<CredentialProtector> keyring,
                            std::unique_ptr<CredentialProtector> fallback);

  QCoro::Task<std::optional<QString>> read(const QString& key) override;
  QCoro::Task<> write(const QString& key, const QString& secret) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  // The store to use after a keyring failure: the fallback when the keyring is missing.
  CredentialProtector& afterFailure(const CredentialStoreError& error);

  std::unique_ptr<CredentialProtector> keyring_;
  std::unique_ptr<CredentialProtector> fallback_;
  bool keyringMissing_ = false;
};

// The protector of this process: the system keyring under the application's name, with the
// file "credentials.json" in the private data folder as the fallback.
std::shared_ptr<CredentialProtector> makeSystemCredentialProtector(const QString& dataFolder);

}  // namespace morvik::storage
