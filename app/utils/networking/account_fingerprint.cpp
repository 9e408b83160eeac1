/*
 * Hashes a request's Authorization value into a short account id. For a bearer token that reads as
 * a JWT with a subject, only the subject goes into the hash, so two tokens for the same subject
 * give the same id; other credentials are hashed whole.
 */
#include "account_fingerprint.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvik::net {

namespace {

// The "sub" claim of a JWT, or nothing when the token is not one.
QByteArray jwtSubject(const QByteArray& token) {
  const QList<QByteArray> parts = token.split('.');
  if (parts.size() != 3) return {};
  // Strict decoding: without the abort flag Qt would skip invalid characters and return bytes for
  // text that isn't Base64.
  const auto payload =
      QByteArray::fromBase64Encoding(parts[1], QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                                                   QByteArray::AbortOnBase64DecodingErrors);
  if (!payload) return {};
  const QJsonDocument claims = QJsonDocument::fromJson(*payload);
  return claims.object().value(QLatin1String("sub")).toString().toUtf8();
}

QByteArray identityOf(const QByteArray& authorization) {
  static const QByteArray bearer = "Bearer ";
  if (authorization.startsWith(bearer)) {
    const QByteArray subject = jwtSubject(authorization.mid(bearer.size()));
    if (!subject.isEmpty()) return bearer + "sub:" + subject;
  }
  return authorization;
}

}  // namespace

QString accountFingerprintOfCredential(const QByteArray& authorization) {
  if (authorization.isEmpty()) return {};
  const QByteArray digest = QCryptographicHash::hash(identityOf(authorization), QCryptographicHash::Sha256);
  // The first 16 of the 32 digest bytes, written as 32 hex digits.
  return QString::fromLatin1(digest.left(16).toHex());
}

QString accountFingerprint(const HttpHeaders& headers) {
  return accountFingerprintOfCredential(headers.value("Authorization"));
}

}  // namespace morvik::net
