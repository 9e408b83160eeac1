#pragma once
// The planned exams the exam home shows, one card each: the learner's name and the exam
// models' abbreviations.

#include "models/runtime/date_time.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <optional>
#include <vector>

class V2ExamModel;

namespace morvik {

struct PlannedExam {
  QString sessionId;
  QString name;                          // first name, a blank, surname; a single blank without student
  std::vector<V2ExamModel*> examModels;  // ids without a model on this station are skipped
  bool modelsMissing = false;
  QString examModelNames;  // the abbreviations in the current language, joined by ", "
  QString languageId;
  std::optional<DateTime> birthday;
};

class PlannedExamsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { NameRole = Qt::UserRole + 1, ExamModelNamesRole, SessionIdRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setExams(std::vector<PlannedExam> exams);
  const std::vector<PlannedExam>& exams() const { return exams_; }

 private:
  std::vector<PlannedExam> exams_;
};

}  // namespace morvik
