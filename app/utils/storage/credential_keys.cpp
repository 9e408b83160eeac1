#include "credential_keys.h"

namespace morvik::storage {

const QStringList& credentialKeys() {
  // "exam_code" holds the station's token once it is linked; "account_user" a refresh token.
  static const QStringList keys{QStringLiteral("auth_token"), QStringLiteral("exam_password"),
                                QStringLiteral("exam_code"), QStringLiteral("account_user")};
  return keys;
}

bool isCredentialKey(const QString& key) { return credentialKeys().contains(key); }

}  // namespace morvik::storage
