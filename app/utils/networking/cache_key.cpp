/*
 * Joins the full URL, the request's non-empty languages and the credential's fingerprint into one
 * text and hashes it, so requests alike in all three get the same key.
 */
#include "cache_key.h"

#include "account_fingerprint.h"

#include <QUuid>

namespace morvik::net {

namespace {

const QUuid urlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));

}  // namespace

QString cacheKeyName(const HttpRequest& request) {
  QString name = request.fullUrl().toString(QUrl::FullyEncoded);
  QByteArrayList languages;
  for (const auto& [header, value] : request.headers.entries()) {
    if (header.compare("accept-language", Qt::CaseInsensitive) == 0 && !value.isEmpty()) languages << value;
  }
  // Values "de" and "en" give "|accept-language:de,en"; a different order gives another key.
  // Without a language or an account the part is left out.
  if (!languages.isEmpty()) name += QStringLiteral("|accept-language:") + QString::fromUtf8(languages.join(','));
  const QString account = accountFingerprint(request.headers);
  if (!account.isEmpty()) name += QStringLiteral("|credential:") + account;
  return name;
}

QString defaultCacheKeyBuilder(const HttpRequest& request) {
  return QUuid::createUuidV5(urlNamespace, cacheKeyName(request)).toString(QUuid::WithoutBraces);
}

}  // namespace morvik::net
