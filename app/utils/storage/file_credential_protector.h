#pragma once
// The fallback when no keyring answers: secrets in a JSON file that only the user may read
// (0600), rewritten atomically on every change.

#include "credential_protector.h"

namespace morvik::storage {

class FileCredentialProtector : public CredentialProtector {
 public:
  explicit FileCredentialProtector(QString filePath);

  QCoro::Task<std::optional<QString>> read(const QString& key) override;
  QCoro::Task<> write(const QString& key, const QString& secret) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  QHash<QString, QString> readAll() const;
  void writeAll(const QHash<QString, QString>& secrets) const;

  QString filePath_;
};

}  // namespace morvik::storage
