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
  if (keyringMissing_) co_return co_await fallback_->read(key);
  // A secret in the file was written while the keyring was missing, so it is the newer one: it
  // moves into the keyring.
  const std::optional<QString> moved = co_await fallback_->read(key);
  std::optional<CredentialStoreError> failure;
  try {
    if (!moved) co_return co_await keyring_->read(key);
    co_await keyring_->write(key, *moved);
  } catch (const CredentialStoreError& error) {
    failure = error;
  }
  if (failure) co_return co_await afterFailure(*failure).read(key);
  co_await fallback_->remove(key);
  co_return moved;
}

QCoro::Task<> SystemCredentialProtector::write(const QString& key, const QString& secret) {
  if (keyringMissing_) {
    co_await fallback_->write(key, secret);
    co_return;
  }
  std::optional<CredentialStoreError> failure;
  try {
    co_await keyring_->write(key, secret);
  } catch (const CredentialStoreError& error) {
    failure = error;
  }
  if (failure) {
    co_await afterFailure(*failure).write(key, secret);
    co_return;
  }
  // One store at a time: no older copy stays in the file.
  co_await fallback_->remove(key);
}

QCoro::Task<> SystemCredentialProtector::remove(const QString& key) {
  // From both stores: the file may hold a copy from a start without keyring.
  co_await fallback_->remove(key);
  if (keyringMissing_) co_return;
  std::optional<CredentialStoreError> failure;
  try {
    co_await keyring_->remove(key);
  } catch (const CredentialStoreError& error) {
    failure = error;
  }
  if (failure) afterFailure(*failure);
}

std::shared_ptr<CredentialProtector> makeSystemCredentialProtector(const QString& dataFolder) {
  return std::make_shared<SystemCredentialProtector>(
      std::make_unique<KeychainCredentialProtector>(QStringLiteral("Morvik")),
      std::make_unique<FileCredentialProtector>(QDir(dataFolder).filePath(QStringLiteral("credentials.json"))));
}

}  // namespace morvik::storage
