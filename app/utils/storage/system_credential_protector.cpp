#include "system_credential_protector.h"

#include "file_credential_protector.h"
#include "keychain_credential_protector.h"
#include "storage_logging.h"

#include <QDir>

namespace morvik::storage {

SystemCredentialProtector::SystemCredentialProtector(std::unique_ptr<CredentialProtector> keyring,
                                                     std::unique_ptr<CredentialProtector> fallback)
    : keyring_(std::move(keyring)), fallback_(std::move(fallback)) {}

CredentialProtector& SystemCredentialProtector::afterFailure(const CredentialStoreError& error) {
  if (!error.backendMissing()) throw error;
  if (!keyringMissing_) {
    keyringMissing_ = true;
    qCWarning(lcStorage) << "no keyring answered; credentials are kept in a file only this user can read:"
                         << error.what();
  }
  return *fallback_;
}

QCoro::Task<std::optional<QString>> SystemCredentialProtector::read(const QString& key) {
  if (!keyringMissing_) {
    std::optional<CredentialStoreError> failure;
    try {
      co_return co_await keyring_->read(key);
    } catch (const CredentialStoreError& error) {
      failure = error;
    }
    co_return co_await afterFailure(*failure).read(key);
  }
  co_return co_await fallback_->read(key);
}

QCoro::Task<> SystemCredentialProtector::write(const QString& key, const QString& secret) {
  if (!keyringMissing_) {
    std::optional<CredentialStoreError> failure;
    try {
      co_await keyring_->write(key, secret);
      co_return;
    } catch (const CredentialStoreError& error) {
      failure = error;
    }
    co_await afterFailure(*failure).write(key, secret);
    co_return;
  }
  co_await fallback_->write(key, secret);
}

QCoro::Task<> SystemCredentialProtector::remove(const QString& key) {
  if (!keyringMissing_) {
    std::optional<CredentialStoreError> failure;
    try {
      co_await keyring_->remove(key);
      co_return;
    } catch (const CredentialStoreError& error) {
      failure = error;
    }
    co_await afterFailure(*failure).remove(key);
    co_return;
  }
  co_await fallback_->remove(key);
}

std::shared_ptr<CredentialProtector> makeSystemCredentialProtector(const QString& dataFolder) {
  return std::make_shared<SystemCredentialProtector>(
      std::make_unique<KeychainCredentialProtector>(QStringLiteral("Morvik")),
      std::make_unique<FileCredentialProtector>(QDir(dataFolder).filePath(QStringLiteral("credentials.json"))));
}

}  // namespace morvik::storage
