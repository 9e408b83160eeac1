/*
 * Serves value and label pairs to QML: setChoices swaps the whole list through the base's
 * replaceRows, and labelOf finds the label for a chosen value.
 */
#include "logbook_choices_model.h"

namespace morvik {

void LogbookChoicesModel::setChoices(std::vector<LogbookChoice> choices) {
  if (replaceRows(choices_, std::move(choices))) emit countChanged();
}

QString LogbookChoicesModel::labelOf(const QString& value) const {
  // Searches in list order, so of two entries with the same value the first one's label is given.
  for (const LogbookChoice& choice : choices_)
    if (choice.value == value) return choice.label;
  return {};
}

// The list is flat: a valid parent is an entry, and entries have no children.
int LogbookChoicesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(choices_.size()); }

QVariant LogbookChoicesModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const LogbookChoice& choice = choices_[std::size_t(index.row())];
  switch (role) {
    case ValueRole: return choice.value;
    case LabelRole: return choice.label;
    default: return {};
  }
}

QHash<int, QByteArray> LogbookChoicesModel::roleNames() const { return {{ValueRole, "value"}, {LabelRole, "label"}}; }

}  // namespace morvik

#include "moc_logbook_choices_model.cpp"
