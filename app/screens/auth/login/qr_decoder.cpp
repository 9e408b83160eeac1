#include "qr_decoder.h"

#include "four_channel_luminance.h"

#include <QLoggingCategory>
#include <QSysInfo>

#include <ZXing/ReadBarcode.h>

#include <cmath>
#include <vector>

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

// The byte order of the four channels of a picture in memory; none for other layouts.
std::optional<ChannelOrder> fourChannels(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      // 0xAARRGGBB words: blue first in memory on little-endian machines.
      return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ChannelOrder::Bgrx : ChannelOrder::Xrgb;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBX8888:
      return ChannelOrder::Rgbx;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<QString> decodeQrIsolate(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  // A captured frame is read in place; other layouts become RGBA first.
  QImage image = picture;
  auto order = fourChannels(image.format());
  if (!order) {
    image = image.convertToFormat(QImage::Format_RGBA8888);
    order = ChannelOrder::Rgbx;
  }
  const QRect crop = qrScanCrop(image.size());
  if (crop.isEmpty()) return std::nullopt;
  // The crop's luminance goes into a plane kept per worker thread: a fresh one each frame would
  // cost its page faults every time.
  thread_local std::vector<uchar> luminance;
  const size_t area = size_t(crop.width()) * size_t(crop.height());
  if (luminance.size() < area) luminance.resize(area);
  const uchar* origin = image.constBits() + qsizetype(crop.y()) * image.bytesPerLine() + qsizetype(crop.x()) * 4;
  fourChannelLuminance(origin, crop.width(), crop.height(), image.bytesPerLine(), *order, luminance.data());
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setBinarizer(ZXing::Binarizer::LocalAverage);  // ZXing's hybrid binariser
  const ZXing::ImageView view(luminance.data(), crop.width(), crop.height(), ZXing::ImageFormat::Lum);
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (result.isValid()) return QString::fromStdString(result.text());
  // No code in the picture is no error; a code that could not be read is.
  if (result.error()) qCDebug(lcQrDecoder) << "QR reader failed:" << ZXing::ToString(result.error()).c_str();
  return std::nullopt;
}

std::optional<QString> decodeQrIsolate(const QByteArray& encodedPicture) {
  const QImage picture = QImage::fromData(encodedPicture);
  if (picture.isNull()) return std::nullopt;
  return decodeQrIsolate(picture);
}

}  // namespace morvik
