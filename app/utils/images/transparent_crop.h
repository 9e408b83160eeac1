#pragma once
// Cuts a drawing (a signature) out of its canvas: the border of pixels equal to the top-left one
// goes, the rest comes back as PNG. The work runs on a worker thread.

#include <QByteArray>
#include <QCoroTask>
#include <QImage>

#include <optional>

namespace morvik::images {

// Any format the picture decoder knows, recognised by content; none when none matches.
std::optional<QImage> decodeImage(const QByteArray& bytes);
QCoro::Task<std::optional<QImage>> decodeImageFromData(QByteArray bytes);

// None for bytes in no known format and for a canvas without a pixel that differs.
std::optional<QByteArray> cropTransparentSpaceNow(const QByteArray& bytes);
QCoro::Task<std::optional<QByteArray>> cropTransparentSpace(QByteArray bytes);

}  // namespace morvik::images
