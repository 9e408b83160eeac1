/*
 * Serves rows of QVariants to a view; a value's position in its Row is its role's position in
 * roles_.
 */
#include "goal_lists.h"

namespace morvik {

GoalRowsModel::GoalRowsModel(QList<QByteArray> roles, QObject* parent)
    : RowsListModel(parent), roles_(std::move(roles)) {}

void GoalRowsModel::setRows(std::vector<Row> rows) {
  if (replaceRows(rows_, std::move(rows))) emit countChanged();
}

int GoalRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant GoalRowsModel::data(const QModelIndex& index, int role) const {
  // Roles start at Qt::UserRole + 1, as in roleNames(): the third role is Qt::UserRole + 3 and
  // gives column 2.
  const int column = role - Qt::UserRole - 1;
  if (!checkIndex(index, CheckIndexOption::IndexIsValid) || column < 0 || column >= roles_.size()) return {};
  // A Row must hold a value for each role, since column is bounded by roles_ and not by the row's
  // length.
  return rows_[size_t(index.row())][size_t(column)];
}

QHash<int, QByteArray> GoalRowsModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + 1 + i, roles_[i]);
  return names;
}

}  // namespace morvik

#include "moc_goal_lists.cpp"
