#pragma once
// The user's own store: a typed JSON file (one object, each value in its JSON kind, integers
// and reals kept apart) rewritten atomically on every change, and the credential protector
// for the secrets. A file that does not parse is set aside and the store starts empty; one that
// cannot be opened fails the load.

#include "credential_protector.h"
#include "preference_backend.h"

#include <memory>
#include <stdexcept>

namespace morvik::storage {

// The preference file exists but cannot be opened: the store does not start, and the file is
// never replaced.
class PreferenceFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PersistentPreferenceBackend : public PreferenceBackend {
 public:
  PersistentPreferenceBackend(QString filePath, std::shared_ptr<CredentialProtector> credentials);

  QCoro::Task<PreferenceMap> load() override;
  QCoro::Task<std::optional<PreferenceValue>> loadCredential(QString key) override;
  QCoro::Task<bool> write(QString key, PreferenceValue value) override;
  QCoro::Task<bool> remove(QString key) override;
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
