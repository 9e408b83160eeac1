#pragma once
// The user's own store: a typed JSON file (one object, each value in its JSON kind, integers
// and reals kept apart) rewritten atomically on every change, and the credential protector
// for the secrets. A file that cannot be read is set aside and the store starts empty.

#include "credential_protector.h"
#include "preference_backend.h"

#include <memory>

namespace morvik::storage {

class PersistentPreferenceBackend : public PreferenceBackend {
 public:
  PersistentPreferenceBackend(QString filePath, std::shared_ptr<CredentialProtector> credentials);

  QCoro::Task<PreferenceMap> load() override;
  QCoro::Task<std::optional<PreferenceValue>> loadCredential(const QString& key) override;
  QCoro::Task<bool> write(const QString& key, const PreferenceValue& value) override;
  QCoro::Task<bool> remove(const QString& key) override;
  QCoro::Task<bool> clear() override;

 private:
  PreferenceMap readFile();
  void setCorruptFileAside(const QString& reason);
  bool saveFile();
  // Plain secrets left in the file by an earlier installation move to the protector.
  QCoro::Task<> protectPlainCredentials();

  QString filePath_;
  std::shared_ptr<CredentialProtector> credentials_;
  PreferenceMap values_;  // what the file holds
};

}  // namespace morvik::storage
