/*
 * Reads a picture from a path, choosing by suffix between drawing an SVG and decoding with the
 * image reader. Both ways let localPictureReadSize work out the target size from the picture's own
 * size and the requested one. A failure is logged and gives a null image.
 */
#include "local_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

namespace morvik {

QSize localPictureReadSize(QSize original, QSize requested, bool scalable) {
  const bool width = requested.width() > 0;
  const bool height = requested.height() > 0;
  if (original.isEmpty() || (!width && !height)) return {};
  // With both sides given, an SVG takes exactly that size, whatever its own aspect.
  if (scalable && width && height) return requested;
  double ratio = 0;
  if (width && (scalable || requested.width() < original.width())) ratio = double(requested.width()) / original.width();
  // The smaller ratio wins, so the result fits both sides: a 1000 x 500 raster picture asked for
  // at 400 x 100 has the ratios 0.4 and 0.2 and is read at 200 x 100. A requested side that is not
  // smaller than the raster original does not count.
  if (height && (scalable || requested.height() < original.height())) {
    const double byHeight = double(requested.height()) / original.height();
    if (ratio == 0 || byHeight < ratio) ratio = byHeight;
  }
  // Still 0 when a raster picture would have to grow; the invalid size then means reading it
  // unscaled.
  if (ratio <= 0) return {};
  return {qRound(original.width() * ratio), qRound(original.height() * ratio)};
}

namespace {

Q_LOGGING_CATEGORY(lcLocalPicture, "morvik.widgets.picture", QtInfoMsg)

QImage drawSvg(const QString& path, QSize requested, QSize* original) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) {
    qCWarning(lcLocalPicture, "cannot read the picture %s", qPrintable(path));
    return {};
  }
  const QSize size = renderer.defaultSize();
  if (original) *original = size;
  const QSize drawn = localPictureReadSize(size, requested, true);
  QImage image(drawn.isValid() ? drawn : size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, which would show wherever the SVG paints nothing.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

QImage readLocalPicture(const QString& path, QSize requested, QSize* original) {
  const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  // The image reader would load image-format plugins even for a format it names (every one of
  // them for PNG); an SVG is drawn without any.
  if (format == "svg" || format == "svgz") return drawSvg(path, requested, original);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcLocalPicture, "cannot open the picture %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return {};
  }
  QImageReader reader(&file, format);
  // Asked before decoding. If the reader cannot tell the size, it is invalid, and the picture is
  // read unscaled.
  const QSize size = reader.size();
  if (original) *original = size;
  const QSize readSize = localPictureReadSize(size, requested, false);
  if (readSize.isValid()) reader.setScaledSize(readSize);
  QImage image = reader.read();
  if (image.isNull())
    qCWarning(lcLocalPicture, "cannot read the picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
  return image;
}

}  // namespace morvik
