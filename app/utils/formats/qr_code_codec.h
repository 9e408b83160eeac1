#pragma once
// The app's QR texts: a text scrambled byte by byte with a key of 60 characters, in URL-safe
// base64, between a prefix and a suffix. Whoever reads the codes needs the same key; it only
// scrambles and hides nothing.

#include <QString>

namespace morvik {

class QrCodeCodec {
 public:
  QrCodeCodec(QString prefix, QString suffix, QString key)
      : prefix_(std::move(prefix)), suffix_(std::move(suffix)), key_(std::move(key)) {}

  // The sign-in handoff's token on the ticket page's card.
  static QrCodeCodec handoff(const QString& key);
  // The learner's id on the own QR code.
  static QrCodeCodec ownId(const QString& key);

  // Byte i of the UTF-8 text plus key byte (i mod key length), mod 256; base64 with "-", "_"
  // and "=" padding; an empty text gives prefix and suffix alone.
  QString encode(const QString& text) const;

 private:
  QString prefix_;
  QString suffix_;
  QString key_;
};

}  // namespace morvik
