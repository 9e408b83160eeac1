/*
 * Turns a picked picture into a square JPEG: loading limits its size, cropSquare works out the
 * area from zoom and offset, and writeSquareCrop cuts and stores it. maxCropOffset and cropSquare
 * derive the frame's side by the same formula, which must stay equal because offsets are measured
 * in that side.
 */
#include "square_crop.h"

#include "images_logging.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryFile>

#include <algorithm>

namespace morvik::images {

std::optional<QImage> loadPickedImage(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) {
    qCDebug(lcImages) << "picked file" << path << "is no picture:" << reader.errorString();
    return std::nullopt;
  }
  // Only shrinks: 1000 x 1000 becomes 500 x 500, a smaller picture keeps its size.
  if (image.width() > kPickedImageBounds.width() || image.height() > kPickedImageBounds.height())
    image = image.scaled(kPickedImageBounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

// Zoom below 1 counts as 1. For 400 x 300 at zoom 2 the side is 150, so the limits are 250 / 2 /
// 150 = 0.83 across and 0.5 down.
QPointF maxCropOffset(QSizeF imageSize, double zoom) {
  const double side = std::min(imageSize.width(), imageSize.height()) / std::max(zoom, 1.0);
  // In units of the frame's side: how far the picture's edge lies beyond the frame.
  return {(imageSize.width() - side) / 2 / side, (imageSize.height() - side) / 2 / side};
}

QRectF cropSquare(QSizeF imageSize, double zoom, QPointF offset) {
  const double side = std::min(imageSize.width(), imageSize.height()) / std::max(zoom, 1.0);
  const QPointF limit = maxCropOffset(imageSize, zoom);
  const double dx = std::clamp(offset.x(), -limit.x(), limit.x());
  const double dy = std::clamp(offset.y(), -limit.y(), limit.y());
  // Shifting the picture right shows more of its left side.
  const QPointF centre(imageSize.width() / 2 - dx * side, imageSize.height() / 2 - dy * side);
  return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

std::optional<QString> writeSquareCrop(const QImage& image, const QRectF& square, const QString& folder) {
  // toAlignedRect() rounds outward, so the result may pass the picture's edge or be wider than
  // tall; the intersection and the shorter side correct both.
  const QRect pixels = square.toAlignedRect().intersected(image.rect());
  if (pixels.isEmpty()) return std::nullopt;
  const int side = std::min(pixels.width(), pixels.height());
  const QImage cropped = image.copy(QRect(pixels.topLeft(), QSize(side, side)));
  QDir().mkpath(folder);
  // Readable by the user alone; whoever uploads it removes it.
  QTemporaryFile file(QDir(folder).filePath(QStringLiteral("cropped_XXXXXX.jpg")));
  // The file must outlive this object, so the failure branch removes it itself.
  file.setAutoRemove(false);
  if (!file.open() || !cropped.save(&file, "JPEG", 90) || !file.flush()) {
    qCDebug(lcImages) << "cropped picture not written into" << folder;
    file.remove();
    return std::nullopt;
  }
  return file.fileName();
}

}  // namespace morvik::images
