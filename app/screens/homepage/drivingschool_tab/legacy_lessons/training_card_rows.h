#pragma once
// The training-card topics of one learner of a driving lesson, as the cards show them.

#include "rows_list_model.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace morvik::lessons {

struct TrainingCardRow {
  QString topicId;
  QString designation;
  // "slider", "rating_bar", "counter", "check", or another text (nothing to change).
  QString type;
  qint64 value = 0;
  // The control under the designation (10 characters and more) rather than beside it.
  bool stacked = false;
  // [{ title, subtitle, value }] of the recorded values, newest first as the server keeps them.
  QVariantList history;
  bool operator==(const TrainingCardRow&) const = default;
};

class TrainingCardModel : public RowsListModel {
  Q_OBJECT

 public:
  enum Role { TopicIdRole = Qt::UserRole + 1, DesignationRole, TypeRole, ValueRole, StackedRole, HistoryRole };
  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<TrainingCardRow> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<TrainingCardRow>& rows() const { return rows_; }

 private:
  std::vector<TrainingCardRow> rows_;
};

}  // namespace morvik::lessons
