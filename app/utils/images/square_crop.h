#pragma once
// The picked picture's way to a square profile picture: read with its orientation applied and
// scaled into 500 x 750, the square the user moved and zoomed, written as JPEG (quality 90).

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace morvik::images {

inline constexpr QSize kPickedImageBounds{500, 750};

// None when the file is no picture.
std::optional<QImage> loadPickedImage(const QString& path);

// The square of the picture under the crop frame: at zoom 1 the frame covers the picture's
// shorter side; offset is the picture's shift from centred, in units of the frame's side. The
// square never leaves the picture.
QRectF cropSquare(QSizeF imageSize, double zoom, QPointF offset);
// The largest offset either way that keeps the frame on the picture.
QPointF maxCropOffset(QSizeF imageSize, double zoom);

// Writes the square as a JPEG into folder, readable by the user alone; the file's path, or none
// when it cannot be written. The caller removes the file once it is done with it.
std::optional<QString> writeSquareCrop(const QImage& image, const QRectF& square, const QString& folder);

}  // namespace morvik::images
