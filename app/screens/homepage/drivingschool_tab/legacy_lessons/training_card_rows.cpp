/*
 * Serves the training-card rows to QML by role, where the names in roleNames() are what delegates
 * bind to, so a new role needs its enum value, its case in data() and its name there.
 */
#include "training_card_rows.h"

namespace morvik::lessons {

QVariant TrainingCardModel::data(const QModelIndex& index, int role) const {
  // Rejects an invalid, foreign or out-of-range index before it is used to subscript rows_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const TrainingCardRow& row = rows_[index.row()];
  switch (role) {
    case TopicIdRole: return row.topicId;
    case DesignationRole: return row.designation;
    case TypeRole: return row.type;
    case ValueRole: return row.value;
    case StackedRole: return row.stacked;
    case HistoryRole: return row.history;
  }
  return {};
}

QHash<int, QByteArray> TrainingCardModel::roleNames() const {
  return {{TopicIdRole, "topicId"}, {DesignationRole, "designation"}, {TypeRole, "type"},
          {ValueRole, "value"},     {StackedRole, "stacked"},         {HistoryRole, "history"}};
}

}  // namespace morvik::lessons

#include "moc_training_card_rows.cpp"
