/*
 * Collects the parts of a form for a later encoder. Texts and in-memory files carry their bytes,
 * while a disk file is noted by path only, so it must still be readable at sending.
 */
#include "multipart_form.h"

#include <QFileInfo>
#include <QUuid>

namespace morvik::net {

// A fresh UUID for each form makes a clash with the content very unlikely.
MultipartForm::MultipartForm() : boundary_("--morvik-" + QUuid::createUuid().toByteArray(QUuid::Id128)) {}

void MultipartForm::addText(const QString& name, const QString& value) {
  parts_.append(MultipartPart{name, std::nullopt, {}, value.toUtf8(), {}});
}

void MultipartForm::addFileBytes(const QString& name, const QString& fileName, const QByteArray& contentType,
                                 QByteArray bytes) {
  parts_.append(MultipartPart{name, fileName, contentType, std::move(bytes), {}});
}

void MultipartForm::addFile(const QString& name, const QString& path, const QByteArray& contentType) {
  parts_.append(MultipartPart{name, QFileInfo(path).fileName(), contentType, {}, path});
}

}  // namespace morvik::net
