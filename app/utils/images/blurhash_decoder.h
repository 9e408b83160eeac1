#pragma once
// Decodes a BlurHash (the published encoding: base-83 text of a DC colour and up to 9 x 9 cosine
// components) into a small picture. A malformed hash gives none and a debug line.

#include <QImage>
#include <QStringView>

#include <optional>

namespace morvik::images {

std::optional<QImage> decodeBlurHash(QStringView hash, int width, int height, double punch = 1.0);

}  // namespace morvik::images
