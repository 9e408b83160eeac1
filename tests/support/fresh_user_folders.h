#pragma once

// Points the user's data, config, cache and state homes into a folder of the test run, so that a
// test never reads or writes what the developer's own runs of the program left there.

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace morvik::test {

inline void useFreshUserFolders(const QString& root) {
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const QString path = QDir(root).filePath(QString::fromLatin1(name).toLower());
    QDir().mkpath(path);
    qputenv(name, path.toUtf8());
  }
}

}  // namespace morvik::test
