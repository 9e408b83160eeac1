#include "qr_decoder.h"

#include <QLoggingCategory>

#include <ZXing/ReadBarcode.h>

#include <cmath>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcQrDecoder, "morvik.auth.scanner", QtInfoMsg)
}  // namespace

QRect qrScanCrop(QSize picture) {
  const auto scaled = [](int side, double part) { return int(std::lround(side * part)); };
  return {scaled(picture.width(), 0.2), scaled(picture.height(), 0.2), scaled(picture.width(), 0.6),
          scaled(picture.height(), 0.6)};
}

std::optional<QString> decodeQrIsolate(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  const QImage crop = picture.copy(qrScanCrop(picture.size())).convertToFormat(QImage::Format_RGBA8888);
  if (crop.isNull()) return std::nullopt;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setBinarizer(ZXing::Binarizer::LocalAverage);  // ZXing's hybrid binariser
  const ZXing::ImageView view(crop.constBits(), crop.width(), crop.height(), ZXing::ImageFormat::RGBX,
                              int(crop.bytesPerLine()));
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (result.isValid()) return QString::fromStdString(result.text());
  if (result.status() != ZXing::DecodeStatus::NotFound)
    qCDebug(lcQrDecoder) << "QR reader failed with status" << int(result.status());
  return std::nullopt;
}

std::optional<QString> decodeQrIsolate(const QByteArray& encodedPicture) {
  const QImage picture = QImage::fromData(encodedPicture);
  if (picture.isNull()) return std::nullopt;
  return decodeQrIsolate(picture);
}

}  // namespace morvik
