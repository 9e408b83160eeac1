#pragma once
// A list model over a vector of rows: new rows of the same count change in place, so the views
// keep their items; another count resets the list.

#include <QAbstractListModel>

#include <vector>

namespace morvik {

class RowsListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

 protected:
  // Returns whether the count changed. Rows: a vector, or anything with == and size().
  template <typename Rows>
  bool replaceRows(Rows& rows, Rows next) {
    if (next == rows) return false;
    if (next.size() == rows.size()) {
      rows = std::move(next);
      emit dataChanged(index(0), index(int(rows.size()) - 1));
      return false;
    }
    beginResetModel();
    rows = std::move(next);
    endResetModel();
    return true;
  }
};

}  // namespace morvik
