#pragma once

#include <QStringList>

namespace morvik::storage {

// Keys whose values are secrets: they go to the credential protector, never to the file.
const QStringList& credentialKeys();
bool isCredentialKey(const QString& key);

}  // namespace morvik::storage
