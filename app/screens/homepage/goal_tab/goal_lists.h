#pragma once
// The goal pages' lists: the goal card's modules, the settings' module switches and weekday
// chips. Each keeps its rows when the figures are unchanged, and updates them in place when
// only their values change.

#include "widgets/nuvra/rows_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

// The rows of one list: a fixed set of roles, one QVariant per role and row.
class GoalRowsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using Row = std::vector<QVariant>;

  GoalRowsModel(QList<QByteArray> roles, QObject* parent = nullptr);
  void setRows(std::vector<Row> rows);
  const std::vector<Row>& rows() const { return rows_; }
  int count() const { return int(rows_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<QByteArray> roles_;
  std::vector<Row> rows_;
};

}  // namespace morvik
