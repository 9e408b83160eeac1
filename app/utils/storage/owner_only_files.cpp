#include "owner_only_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morvik::storage {

namespace {

constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

bool makeOwnerOnlyFolder(const QString& path) {
  QDir dir;
  if (!dir.exists(path)) {
    const QString parent = QFileInfo(path).absolutePath();
    if (!dir.mkpath(parent)) return false;
    // Created with its final mode: never readable by others, not even for a moment.
    if (!dir.mkdir(path, ownerOnlyFolder) && !dir.exists(path)) return false;
  }
  return QFile::setPermissions(path, ownerOnlyFolder);
}

bool restrictToOwner(const QString& filePath) {
  if (!QFileInfo::exists(filePath)) return true;
  return QFile::setPermissions(filePath, ownerOnlyFile);
}

}  // namespace morvik::storage
