#pragma once
// Keeps secrets (the API token, the exam-computer password) protected at rest for the current
// operating-system user, apart from the preference file.

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik::storage {

class CredentialStoreError : public std::runtime_error {
 public:
  // backendMissing: no keyring answered at all, as opposed to one that refused or failed.
  CredentialStoreError(const std::string& message, bool backendMissing = false)
      : std::runtime_error(message), backendMissing_(backendMissing) {}
  bool backendMissing() const { return backendMissing_; }

 private:
  bool backendMissing_;
};

class CredentialProtector {
 public:
  virtual ~CredentialProtector() = default;
  // Each throws CredentialStoreError when the store fails.
  virtual QCoro::Task<std::optional<QString>> read(const QString& key) = 0;
  virtual QCoro::Task<> write(const QString& key, const QString& secret) = 0;
  virtual QCoro::Task<> remove(const QString& key) = 0;
};

}  // namespace morvik::storage
