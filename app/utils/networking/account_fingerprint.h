#pragma once
// Which account a request speaks for, as a short hash of its credential: it keeps one
// learner's cached answers and queued writes apart from another's without storing the secret.

#include "http_headers.h"

#include <QString>

namespace morvik::net {

// Empty when the headers carry no "Authorization". A sign-in token is identified by its
// subject, so the hourly token refresh keeps the same account.
QString accountFingerprint(const HttpHeaders& headers);
QString accountFingerprintOfCredential(const QByteArray& authorization);

}  // namespace morvik::net
