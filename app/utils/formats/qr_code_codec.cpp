/*
 * Builds QR texts: two factories fix the prefix and suffix, and encode adds the repeating key to
 * the text's bytes. An empty key leaves them unchanged.
 */
#include "qr_code_codec.h"

#include <QByteArray>

namespace morvik {

QrCodeCodec QrCodeCodec::handoff(const QString& key) {
  return {QStringLiteral("NUVRA_"), QStringLiteral("_HANDOFF"), key};
}

QrCodeCodec QrCodeCodec::ownId(const QString& key) { return {QStringLiteral("NUVRA_"), QStringLiteral("_ID"), key}; }

QString QrCodeCodec::encode(const QString& text) const {
  QByteArray bytes = text.toUtf8();
  const QByteArray key = key_.toUtf8();
  if (!key.isEmpty())
    for (qsizetype i = 0; i < bytes.size(); ++i)
      bytes[i] = char((quint8(bytes[i]) + quint8(key[i % key.size()])) % 256);
  // Base64 is plain ASCII, so Latin-1 keeps every character.
  return prefix_ + QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding)) + suffix_;
}

}  // namespace morvik
