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
  activated_ = QFileInfo::exists(QDir(applicationSupportFolder()).filePath(QStringLiteral("exam")));
  co_return;
}

}  // namespace morvik
