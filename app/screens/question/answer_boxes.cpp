/*
 * Serves the answer boxes and their selection to a view as list rows. Replacing the boxes resets
 * the whole model, while a change of selection only signals one role, so the view can keep its
 * delegates.
 */
#include "answer_boxes.h"

namespace morvik {

void AnswerBoxes::reset(std::vector<Box> boxes, QList<bool> selection) {
  beginResetModel();
  boxes_ = std::move(boxes);
  selection_ = std::move(selection);
  endResetModel();
}

void AnswerBoxes::setSelection(QList<bool> selection) {
  selection_ = std::move(selection);
  // index(0) is invalid in an empty model, so nothing is signalled then. Otherwise the range
  // covers each row, changed or not.
  if (!boxes_.empty()) emit dataChanged(index(0), index(int(boxes_.size()) - 1), {SelectedRole});
}

int AnswerBoxes::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(boxes_.size()); }

QVariant AnswerBoxes::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Box& box = boxes_[size_t(index.row())];
  switch (role) {
    case TextRole:
      return box.text;
    case SecondaryTextRole:
      return box.secondaryText;
    case SelectedRole:
      // The selection is looked up by the box's position, not its row. With three selection
      // entries, a box at position 3 reads as unselected.
      return box.position < selection_.size() && selection_[box.position];
    case CorrectRole:
      return box.correct;
    case PositionRole:
      return box.position;
    default:
      return {};
  }
}

QHash<int, QByteArray> AnswerBoxes::roleNames() const {
  return {{TextRole, "text"},
          {SecondaryTextRole, "secondaryText"},
          {SelectedRole, "selected"},
          {CorrectRole, "correct"},
          {PositionRole, "position"}};
}

}  // namespace morvik

#include "moc_answer_boxes.cpp"
