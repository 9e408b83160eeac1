/*
 * Lists the files under a root folder once, at construction, and checks reads against that list,
 * so a file added later counts as missing.
 */
#include "asset_bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace morvik {

AssetNotFound::AssetNotFound(const QString& path)
    : std::runtime_error(QStringLiteral("asset not found: %1").arg(path).toStdString()) {}

AssetBundle::AssetBundle(const QString& root) : root_(QDir(root).absolutePath()) {
  const QDir dir(root_);
  // Without QDir::Hidden the walk would skip ".env" on Unix, where a leading dot hides a file.
  QDirIterator it(root_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) paths_.insert(dir.relativeFilePath(it.next()));
}

const AssetBundle& AssetBundle::app() {
  // Built on the first call, which must come after the QCoreApplication exists.
  static const AssetBundle bundle(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
  return bundle;
}

QByteArray AssetBundle::read(const QString& path) const {
  QFile file(QDir(root_).filePath(path));
  if (!exists(path) || !file.open(QIODevice::ReadOnly)) throw AssetNotFound(path);
  return file.readAll();
}

QUrl AssetBundle::url(const QString& path) const { return QUrl::fromLocalFile(QDir(root_).filePath(path)); }

bool assetExists(const QString& path) { return AssetBundle::app().exists(path); }

}  // namespace morvik
