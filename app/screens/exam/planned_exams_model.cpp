/*
 * Keeps the planned exams as a flat list and exposes three of their fields to the view; the rest
 * is read through exams().
 */
#include "planned_exams_model.h"

namespace morvik {

int PlannedExamsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(exams_.size()); }

QVariant PlannedExamsModel::data(const QModelIndex& index, int role) const {
  // Rejects stale or foreign indexes, so the row can be used on the vector unchecked.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const PlannedExam& exam = exams_[size_t(index.row())];
  switch (role) {
    case NameRole:
      return exam.name;
    case ExamModelNamesRole:
      return exam.examModelNames;
    case SessionIdRole:
      return exam.sessionId;
    default:
      return {};
  }
}

QHash<int, QByteArray> PlannedExamsModel::roleNames() const {
  return {{NameRole, "name"}, {ExamModelNamesRole, "examModelNames"}, {SessionIdRole, "sessionId"}};
}

void PlannedExamsModel::setExams(std::vector<PlannedExam> exams) {
  // Announces a full reset around the swap, so views drop their old rows. References taken from
  // exams() do not survive it.
  beginResetModel();
  exams_ = std::move(exams);
  endResetModel();
}

}  // namespace morvik

#include "moc_planned_exams_model.cpp"
