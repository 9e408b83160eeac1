/*
 * Turns picture bytes of any format Qt can read into a PNG part of a multipart form.
 */
#include "png_file_part.h"

#include <QBuffer>
#include <QImage>

namespace morvik {

ImageDecodeError::ImageDecodeError() : std::runtime_error("Failed to decode image from ByteData") {}

void addPngFilePart(net::MultipartForm& form, const QString& name, const QByteArray& imageBytes) {
  const QImage image = QImage::fromData(imageBytes);
  if (image.isNull()) throw ImageDecodeError();
  QByteArray png;
  // The buffer writes straight into png, so the bytes are complete there once save returns.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  form.addFileBytes(name, QStringLiteral("image.png"), "application/octet-stream", std::move(png));
}

}  // namespace morvik
