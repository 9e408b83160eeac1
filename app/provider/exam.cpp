#include "exam.h"

#include "exam_password.h"
#include "preference_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcExam, "morvik.exam", QtInfoMsg)
}

QString Exam::applicationSupportFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Morvik/Morvik"));
}

QString Exam::markerPath() { return QDir(applicationSupportFolder()).filePath(QStringLiteral("exam")); }

QCoro::Task<> Exam::initialize() { co_await loadPreferences(); }

QCoro::Task<> Exam::loadPreferences() {
  activated_ = co_await storage::Preferences::examActivated().valueOrDefault();
  QString stored = co_await storage::Preferences::examPassword().valueOrDefault();
  if (!stored.isEmpty() && !exam_password::isVerifier(stored)) {
    // An older store kept the password itself: from now on only its verifier is kept.
    co_await savePassword(std::move(stored));
  } else {
    passwordVerifier_ = stored;
  }
  code_ = co_await storage::Preferences::examCode().valueOrDefault();
  // A file, as the host tests it: a folder of that name locks nothing down, so it starts no exam mode.
  activated_ = QFileInfo(markerPath()).isFile();
}

QCoro::Task<> Exam::saveActivated() {
  const QString marker = markerPath();
  if (QFileInfo(marker).isFile() && !QFile::remove(marker))
    qCWarning(lcExam) << "the exam marker could not be deleted; the next start is an exam-mode start again";
  co_await storage::Preferences::examActivated().set(false);
}

QCoro::Task<> Exam::saveCode() {
  if (!co_await storage::Preferences::examCode().set(code_))
    qCWarning(lcExam) << "the exam-computer token could not be kept beyond this session";
}

QCoro::Task<> Exam::savePassword(QString adminPassword) {
  const quint64 save = ++passwordSaves_;
  const QString verifier = co_await exam_password::makeVerifier(std::move(adminPassword));
  if (save != passwordSaves_) co_return;
  passwordVerifier_ = verifier;
  if (!co_await storage::Preferences::examPassword().set(verifier))
    qCWarning(lcExam) << "the exam password's verifier could not be kept beyond this session";
}

QCoro::Task<bool> Exam::checkPassword(QString typed) {
  // No verifier (never loaded, or the store could not give it): nothing passes.
  if (passwordVerifier_.isEmpty()) co_return false;
  co_return co_await exam_password::matches(passwordVerifier_, std::move(typed));
}

}  // namespace morvik
