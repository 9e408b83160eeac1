#pragma once
// Reads a recorded multipart/form-data body back into its parts.

#include "fake_backend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace morvik::test {

struct FormPart {
  QString name;
  std::optional<QString> fileName;
  QByteArray contentType;
  QByteArray data;
};

// The parts in wire order; empty when the request is no multipart form with a boundary.
QList<FormPart> formParts(const RecordedRequest& request);
QStringList partNames(const QList<FormPart>& parts);

}  // namespace morvik::test
