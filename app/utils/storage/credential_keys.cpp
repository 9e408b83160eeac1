#include "credential_keys.h"

namespace morvik::storage {

const QStringList& credentialKeys() {
  static const QStringList keys{QStringLiteral("auth_token"), QStringLiteral("exam_password")};
  return keys;
}

bool isCredentialKey(const QString& key) { return credentialKeys().contains(key); }

}  // namespace morvik::storage
