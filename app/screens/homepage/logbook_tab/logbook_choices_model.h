#pragma once
// The entries of a filter menu or a choice field: a record's id and its label, in list order.

#include "widgets/nuvra/rows_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

struct LogbookChoice {
  QString value;
  QString label;
  bool operator==(const LogbookChoice&) const = default;
};

class LogbookChoicesModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { ValueRole = Qt::UserRole + 1, LabelRole };

  using RowsListModel::RowsListModel;

  void setChoices(std::vector<LogbookChoice> choices);
  const std::vector<LogbookChoice>& choices() const { return choices_; }
  int count() const { return int(choices_.size()); }
  // The label of the value; empty when no entry has it.
  Q_INVOKABLE QString labelOf(const QString& value) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  std::vector<LogbookChoice> choices_;
};

}  // namespace morvik
