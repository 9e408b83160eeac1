#pragma once
// The pictures of the lesson records as the pages show them.

#include "models/file.h"
#include "models/image.h"
#include "utils/config/image_store.h"

#include <QString>
#include <QVariantMap>

namespace morvik::lessons {

// Where the image's file lies on the image store; empty without a file.
inline QString cdnPathOf(const Image* image) {
  return image && image->edges.file ? image->edges.file->cdnPath : QString();
}

// Where the views load the image's file from (imageStore: the image store's address, see
// image_store.h); empty without a file.
inline QString imageAddressOf(const Image* image, const QString& imageStore) {
  return imageStoreAddress(cdnPathOf(image), imageStore);
}

// Where the views load a profile picture from; empty without one.
inline QString pictureAddressOf(const Image* picture, const QString& imageStore) {
  return picture ? imageStoreAddress(picture->filePath, imageStore) : QString();
}

// { id, address } of a signature, empty without one (the address empty without a file).
inline QVariantMap imageRecord(const Image* image, const QString& imageStore) {
  if (!image) return {};
  return {{QStringLiteral("id"), image->id}, {QStringLiteral("address"), imageAddressOf(image, imageStore)}};
}

// One photo of the image panel.
inline QVariantMap panelImage(const QString& title, const QString& address) {
  return {{QStringLiteral("title"), title}, {QStringLiteral("address"), address}};
}

}  // namespace morvik::lessons
