/*
 * Turns a page count, a scroll offset and a list of answer states into rows of dots for a view. A
 * changed input runs rebuild(), which computes the dots anew and then sends the one signal that
 * the properties share. The states are not copied into the dots but looked up when the view asks.
 */
#include "dot_indicator_model.h"

#include "scrolling_dots.h"

namespace morvik {

void DotIndicatorModel::setCount(int count) {
  if (count == count_) return;
  count_ = count;
  rebuild();
}

void DotIndicatorModel::setOffset(qreal offset) {
  // qFuzzyCompare cannot usefully compare with 0, the offset of the first page, so both sides are
  // shifted by 1.
  if (qFuzzyCompare(offset + 1, offset_ + 1)) return;
  offset_ = offset;
  rebuild();
}

void DotIndicatorModel::setStates(const QList<int>& states) {
  states_ = states;
  rebuild();
}

qreal DotIndicatorModel::width() const { return ScrollingDotsEffect::calculateSize(count_).width; }
qreal DotIndicatorModel::height() const { return ScrollingDotsEffect::calculateSize(count_).height; }

void DotIndicatorModel::rebuild() {
  beginResetModel();
  dots_.clear();
  for (const VisibleDot& dot : visibleDots(count_, offset_)) dots_.push_back({dot.index, dot.scale, dot.centerX});
  endResetModel();
  emit dotsChanged();
}

int DotIndicatorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(dots_.size()); }

QVariant DotIndicatorModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Dot& dot = dots_[size_t(index.row())];
  switch (role) {
    case CenterXRole:
      return dot.centerX;
    case ScaleRole:
      return dot.scale;
    case StateRole:
      // A page beyond the end of the list counts as not answered, so the count may be set before
      // the states.
      return dot.index < states_.size() ? states_[dot.index] : 2;
    default:
      return {};
  }
}

QHash<int, QByteArray> DotIndicatorModel::roleNames() const {
  return {{CenterXRole, "centerX"}, {ScaleRole, "dotScale"}, {StateRole, "answerState"}};
}

}  // namespace morvik

#include "moc_dot_indicator_model.cpp"
