/*
 * Provides two list models, one for exam model cards with a selection mark and one for languages.
 * The cards hold pointers they do not own, so the exam models must outlive their stay in the list.
 * The marks sit in a second vector that runs parallel to the models, and both are replaced within
 * one model reset.
 */
#include "exam_model_cards.h"

#include "exam_model_info.h"

#include <algorithm>

namespace morvik {

void ExamModelCards::reset(std::vector<V2ExamModel*> examModels, const std::vector<V2ExamModel*>& selected) {
  beginResetModel();
  examModels_ = std::move(examModels);
  selected_.assign(examModels_.size(), false);
  for (size_t i = 0; i < examModels_.size(); ++i)
    selected_[i] = std::find(selected.begin(), selected.end(), examModels_[i]) != selected.end();
  endResetModel();
}

// Compares pointers, not ids, so a different object with the same id does not count as selected.
// Entries that are not among the cards are ignored.
void ExamModelCards::setSelected(const std::vector<V2ExamModel*>& selected) {
  for (size_t i = 0; i < examModels_.size(); ++i) {
    const bool now = std::find(selected.begin(), selected.end(), examModels_[i]) != selected.end();
    // Unchanged cards send no signal: moving the selection from row 1 to row 3 updates just those
    // two.
    if (now == selected_[i]) continue;
    selected_[i] = now;
    emit dataChanged(index(int(i)), index(int(i)), {SelectedRole});
  }
}

V2ExamModel* ExamModelCards::examModelAt(int row) const {
  return row >= 0 && size_t(row) < examModels_.size() ? examModels_[size_t(row)] : nullptr;
}

int ExamModelCards::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(examModels_.size()); }

QVariant ExamModelCards::data(const QModelIndex& index, int role) const {
  const V2ExamModel* examModel = examModelAt(index.row());
  // An invalid index has row -1, for which examModelAt() returns null, so it ends here too.
  if (!index.isValid() || !examModel) return {};
  switch (role) {
    case ExamModelIdRole:
      return examModel->id;
    case LabelRole:
      return additionalInfo(*examModel).description;
    case IconPathRole:
      return additionalInfo(*examModel).iconPath;
    case SelectedRole:
      // std::vector<bool> yields a proxy object here; the cast makes it a plain bool that QVariant
      // can hold.
      return bool(selected_[size_t(index.row())]);
  }
  return {};
}

QHash<int, QByteArray> ExamModelCards::roleNames() const {
  return {{ExamModelIdRole, "examModelId"}, {LabelRole, "label"}, {IconPathRole, "iconPath"}, {SelectedRole, "selected"}};
}

void ExamLanguages::reset(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ExamLanguages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ExamLanguages::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case LanguageIdRole:
      return row.id;
    case LabelRole:
      return row.label;
  }
  return {};
}

QHash<int, QByteArray> ExamLanguages::roleNames() const { return {{LanguageIdRole, "languageId"}, {LabelRole, "label"}}; }

}  // namespace morvik

#include "moc_exam_model_cards.cpp"
