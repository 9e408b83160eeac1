#pragma once
// The pictures of the lesson records as the pages show them.

#include "models/file.h"
#include "models/image.h"

#include <QString>
#include <QVariantMap>

namespace morvik::lessons {

// Where the image's file lies on the image store; empty without a file.
inline QString cdnPathOf(const Image* image) {
  return image && image->edges.file ? image->edges.file->cdnPath : QString();
}

// { id, cdnPath } of a signature, empty without one.
inline QVariantMap imageRecord(const Image* image) {
  if (!image) return {};
  return {{QStringLiteral("id"), image->id}, {QStringLiteral("cdnPath"), cdnPathOf(image)}};
}

// One photo of the image panel.
inline QVariantMap panelImage(const QString& title, const QString& address) {
  return {{QStringLiteral("title"), title}, {QStringLiteral("address"), address}};
}

}  // namespace morvik::lessons
