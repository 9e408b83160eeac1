#pragma once
// Pictures sent from memory go out as PNG whatever format they came in, so the back-end only
// ever stores one kind.

#include "utils/networking/multipart_form.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace morvik {

// Picture bytes that no image codec reads; its message is "Failed to decode image from ByteData".
class ImageDecodeError : public std::runtime_error {
 public:
  ImageDecodeError();
};

// Decodes the bytes by their content and adds them, re-encoded as PNG, as the file part
// "image.png" (application/octet-stream) under name. Throws ImageDecodeError, leaving the form
// unchanged, when the bytes are no picture.
void addPngFilePart(net::MultipartForm& form, const QString& name, const QByteArray& imageBytes);

}  // namespace morvik
