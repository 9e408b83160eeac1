/*
 * Draws QR codes into pictures, reads them back, unscrambles their text and plays a camera that
 * shows one fixed frame. The camera's preview needs both an opened camera and a video output; each
 * of the two calls tries to show the frame, so they may come in either order.
 */
#include "qr_test_tools.h"

#include "qr_code_matrix.h"

#include <QBuffer>
#include <QPainter>
#include <QTimer>
#include <QVariant>
#include <QVideoFrame>
#include <QVideoSink>
#include <QCoroTimer>

#include <ZXing/ReadBarcode.h>

#include <cstring>

namespace morvik::test {

QImage frameWithCode(QSize size, const QString& text, QPoint centre, int module) {
  QImage frame(size, QImage::Format_RGB32);
  frame.fill(QColor(200, 200, 200));
  const QrCodeMatrix matrix = QrCodeMatrix::encode(text);
  // Adds a light border of 4 modules on each side, which readers need to find the code. For 21
  // modules of 3 pixels the square is (21 + 8) * 3 = 87 wide.
  const int side = (matrix.size + 8) * module;
  QPainter painter(&frame);
  const QPoint origin = centre - QPoint(side / 2, side / 2);
  painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
  for (int row = 0; row < matrix.size; ++row)
    for (int column = 0; column < matrix.size; ++column)
      if (matrix.isDark(row, column))
        painter.fillRect(QRect(origin + QPoint((column + 4) * module, (row + 4) * module), QSize(module, module)),
                         Qt::black);
  return frame;
}

QByteArray encodedPicture(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

std::optional<QString> readQrCode(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  if (grey.isNull()) return std::nullopt;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  // The view only refers to the pixels, so grey must live until the reading is done. The line
  // length is passed because rows may be padded.
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              int(grey.bytesPerLine()));
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return std::nullopt;
  return QString::fromStdString(result.text());
}

std::optional<QString> unscrambleQrText(const QString& qrText, const QString& prefix, const QString& suffix,
                                        const QString& key) {
  // The length check stops prefix and suffix from sharing characters: "abc" starts with "ab" and
  // ends with "bc" but is shorter than 4.
  if (!qrText.startsWith(prefix) || !qrText.endsWith(suffix) || qrText.size() < prefix.size() + suffix.size())
    return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(
      qrText.mid(prefix.size(), qrText.size() - prefix.size() - suffix.size()).toLatin1(),
      QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  QByteArray bytes = *decoded;
  const QByteArray keyBytes = key.toUtf8();
  // Subtracts the repeating key byte by byte modulo 256: 5 minus 10 gives 251. The key must not be
  // empty, as its length is the divisor.
  for (qsizetype i = 0; i < bytes.size(); ++i)
    bytes[i] = char((quint8(bytes[i]) - quint8(keyBytes[i % keyBytes.size()]) + 256) % 256);
  return QString::fromUtf8(bytes);
}

QCoro::Task<> FrameCamera::open(int, std::chrono::milliseconds) {
  open_ = true;
  showFrame();
  co_return;
}

void FrameCamera::setVideoOutput(QObject* videoOutput) {
  videoOutput_ = videoOutput;
  showFrame();
}

QCoro::Task<CameraPicture> FrameCamera::takePicture() {
  QTimer shutter;  // a picture takes a moment
  shutter.setSingleShot(true);
  shutter.start(10);
  // Suspends the caller, so the picture arrives later and not within the call.
  co_await shutter;
  co_return CameraPicture(encodedPicture(frame_));
}

// The preview shows the frame as the camera's one video frame.
void FrameCamera::showFrame() {
  if (!open_ || !videoOutput_) return;
  auto* sink = videoOutput_->property("videoSink").value<QVideoSink*>();
  if (!sink) return;
  // On little-endian machines this format lies in memory as B, G, R, A, matching the video frame's
  // format.
  const QImage image = frame_.convertToFormat(QImage::Format_ARGB32);
  QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
  if (!frame.map(QVideoFrame::WriteOnly)) return;
  // Copied row by row, because the two line lengths may differ.
  for (int row = 0; row < image.height(); ++row)
    std::memcpy(frame.bits(0) + row * frame.bytesPerLine(0), image.constScanLine(row), size_t(image.width()) * 4);
  frame.unmap();
  sink->setVideoFrame(frame);
}

}  // namespace morvik::test
