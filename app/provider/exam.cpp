#include "exam.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace morvik {

QString Exam::applicationSupportFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Morvik/Morvik"));
}

QCoro::Task<> Exam::initialize() {
  // A file, as the host tests it: a folder of that name locks nothing down, so it starts no exam mode.
  activated_ = QFileInfo(QDir(applicationSupportFolder()).filePath(QStringLiteral("exam"))).isFile();
  co_return;
}

}  // namespace morvik
