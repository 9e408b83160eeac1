/*
 * Writes files into a temporary folder, creating the parent folders of nested paths first; the
 * folder and its content are deleted together with the object.
 */
#pragma once
// A temporary asset folder for one test.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class AssetFolder {
 public:
  void write(const QString& path, const QByteArray& content) {
    const QString file = filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(content);
  }
  QString path() const { return dir_.path(); }
  QString filePath(const QString& path) const { return dir_.filePath(path); }

 private:
  QTemporaryDir dir_;
};
