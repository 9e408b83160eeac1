#pragma once
// Reads a QR code out of the middle of a camera picture: only a code inside the central 60 % of
// each side is found. Pure; runs on a worker.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace morvik {

// From 0.2 to 0.8 of each side, rounded half away from zero.
QRect qrScanCrop(QSize picture);

// The code's text, or none without a readable code; a reader failure other than "not found" is
// logged and counts as none.
std::optional<QString> decodeQrIsolate(const QImage& picture);
// An encoded picture (PNG, JPEG, …): one that cannot be decoded gives none.
std::optional<QString> decodeQrIsolate(const QByteArray& encodedPicture);

}  // namespace morvik
