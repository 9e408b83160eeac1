#include "qr_decoder.h"

#include <QLoggingCategory>
#include <QSysInfo>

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

namespace {

// The reader's name for the four channels of a picture in memory; none for other layouts.
std::optional<ZXing::ImageFormat> fourChannels(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      // 0xAARRGGBB words: blue first in memory on little-endian machines.
      return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBX8888:
      return ZXing::ImageFormat::RGBX;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<QString> decodeQrIsolate(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  // A captured frame is read in place: the reader takes the crop as a view of its four channels,
  // without a copy. Other layouts become RGBA first.
  QImage image = picture;
  auto format = fourChannels(image.format());
  if (!format) {
    image = image.convertToFormat(QImage::Format_RGBA8888);
    format = ZXing::ImageFormat::RGBX;
  }
  const QRect crop = qrScanCrop(image.size());
  if (crop.isEmpty()) return std::nullopt;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setBinarizer(ZXing::Binarizer::LocalAverage);  // ZXing's hybrid binariser
  const uchar* origin = image.constBits() + qsizetype(crop.y()) * image.bytesPerLine() + qsizetype(crop.x()) * 4;
  const ZXing::ImageView view(origin, crop.width(), crop.height(), *format, int(image.bytesPerLine()));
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
