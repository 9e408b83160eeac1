/*
 * Keeps the secrets as one flat JSON object of strings and works on the whole file each time: read
 * it, change the map, write it back. Nothing is cached between calls. The coroutines await
 * nothing, so the file access runs in the calling thread, and errors from readAll or writeAll
 * reach the caller through the task.
 */
#include "file_credential_protector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace morvik::storage {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

FileCredentialProtector::FileCredentialProtector(QString filePath) : filePath_(std::move(filePath)) {}

QCoro::Task<std::optional<QString>> FileCredentialProtector::read(const QString& key) {
  const QHash<QString, QString> secrets = readAll();
  const auto found = secrets.constFind(key);
  if (found == secrets.constEnd()) co_return std::nullopt;
  co_return *found;
}

QCoro::Task<> FileCredentialProtector::write(const QString& key, const QString& secret) {
  QHash<QString, QString> secrets = readAll();
  secrets.insert(key, secret);
  writeAll(secrets);
  co_return;
}

QCoro::Task<> FileCredentialProtector::remove(const QString& key) {
  QHash<QString, QString> secrets = readAll();
  // Removing an absent key neither rewrites nor creates the file.
  if (secrets.remove(key) > 0) writeAll(secrets);
  co_return;
}

QHash<QString, QString> FileCredentialProtector::readAll() const {
  QFile file(filePath_);
  // No file means no secrets yet; the first write creates it.
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) throw CredentialStoreError("cannot read the credential file");
  const QByteArray text = file.readAll();
  // With the last argument false, bad syntax gives a discarded value instead of an exception.
  const auto document = nlohmann::json::parse(text.cbegin(), text.cend(), nullptr, false);
  // An empty file, bad syntax and a top-level array all end here. Throwing also stops write from
  // replacing a damaged file with a single secret.
  if (!document.is_object()) throw CredentialStoreError("the credential file is damaged");
  QHash<QString, QString> secrets;
  for (const auto& [key, value] : document.items()) {
    // Entries of another kind are skipped, so the next writeAll drops them from the file.
    if (value.is_string())
      secrets.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
  }
  return secrets;
}

void FileCredentialProtector::writeAll(const QHash<QString, QString>& secrets) const {
  if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
    throw CredentialStoreError("cannot create the credential folder");
  }
  nlohmann::json document = nlohmann::json::object();
  for (auto it = secrets.begin(); it != secrets.end(); ++it)
    document[it.key().toStdString()] = it.value().toStdString();

  QSaveFile file(filePath_);
  // The temporary file is private before the first secret byte is written.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly)) {
    throw CredentialStoreError("cannot write the credential file");
  }
  file.write(QByteArray::fromStdString(document.dump()));
  // QSaveFile replaces the old file only here, and commit also fails if the write before it
  // failed, so that result needs no check of its own.
  if (!file.commit()) throw CredentialStoreError("cannot write the credential file");
}

}  // namespace morvik::storage
