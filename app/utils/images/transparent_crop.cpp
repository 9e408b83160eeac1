#include "transparent_crop.h"

#include "images_logging.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QImageReader>
#include <QtConcurrent>

#include <algorithm>

namespace morvik::images {

namespace {

// Pixels are compared as four 8-bit channels, not premultiplied, so two transparent pixels of
// different colour differ.
QImage inComparableFormat(QImage image) {
  switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBX8888:
      return image;
    default:
      return image.convertToFormat(QImage::Format_ARGB32);
  }
}

QByteArray encodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

std::optional<QImage> decodeImage(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  if (image.isNull()) {
    qCDebug(lcImages) << "picture not decoded:" << reader.errorString();
    return std::nullopt;
  }
  return image;
}

QCoro::Task<std::optional<QImage>> decodeImageFromData(QByteArray bytes) {
  // Copied, not moved, into the work and awaited by name: GCC 12 frees a coroutine's moved-from
  // captures and temporaries of a co_await expression twice.
  const QFuture<std::optional<QImage>> decoded = QtConcurrent::run([bytes] { return decodeImage(bytes); });
  co_return co_await decoded;
}

std::optional<QByteArray> cropTransparentSpaceNow(const QByteArray& bytes) {
  const auto decoded = decodeImage(bytes);
  if (!decoded) return std::nullopt;
  const QImage image = inComparableFormat(*decoded);
  const int width = image.width(), height = image.height();
  const quint32 reference = reinterpret_cast<const quint32*>(image.constScanLine(0))[0];

  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    const auto* end = row + width;
    const auto* first = std::find_if(row, end, [reference](quint32 p) { return p != reference; });
    if (first == end) continue;
    // Only the ends of a row can widen the box, so the middle is not compared.
    const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                    [reference](quint32 p) { return p != reference; });
    left = std::min(left, int(first - row));
    right = std::max(right, int(last.base() - 1 - row));
    top = std::min(top, y);
    bottom = y;
  }
  if (right < left || bottom < top) return std::nullopt;
  return encodePng(image.copy(left, top, right - left + 1, bottom - top + 1));
}

QCoro::Task<std::optional<QByteArray>> cropTransparentSpace(QByteArray bytes) {
  const QFuture<std::optional<QByteArray>> cropped =
      QtConcurrent::run([bytes] { return cropTransparentSpaceNow(bytes); });
  co_return co_await cropped;
}

}  // namespace morvik::images
