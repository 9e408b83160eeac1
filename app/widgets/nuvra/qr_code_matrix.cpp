/*
 * Encodes text as UTF-8 with libqrencode and keeps one dark flag per module, row by row; a failed
 * encoding is logged and gives a default matrix.
 */
#include "qr_code_matrix.h"

#include <qrencode.h>

#include <QLoggingCategory>

#include <memory>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcQrCode, "morvik.qrcode")
}  // namespace

QrCodeMatrix QrCodeMatrix::encode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_L),
      &QRcode_free);
  QrCodeMatrix matrix;
  if (!code) {
    qCWarning(lcQrCode) << "a text of" << bytes.size() << "bytes does not fit a QR code";
    return matrix;
  }
  matrix.size = code->width;
  matrix.dark.resize(size_t(code->width) * size_t(code->width));
  // The lowest bit tells dark from light; the other bits describe the module's role.
  for (size_t i = 0; i < matrix.dark.size(); ++i) matrix.dark[i] = code->data[i] & 1;
  return matrix;
}

}  // namespace morvik
