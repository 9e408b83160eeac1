#pragma once
// The rows of the cars or the companions card: the record's id, its title and, for a car with a
// name, the licence plate beneath.

#include "widgets/nuvra/rows_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

struct LogbookRecordRow {
  QString id;
  QString title;
  QString subtitle;  // empty: none
  bool operator==(const LogbookRecordRow&) const = default;
};

class LogbookRecordsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, SubtitleRole };

  using RowsListModel::RowsListModel;

  void setRows(std::vector<LogbookRecordRow> rows);
  const std::vector<LogbookRecordRow>& rows() const { return rows_; }
  int count() const { return int(rows_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  std::vector<LogbookRecordRow> rows_;
};

}  // namespace morvik
