#pragma once
// The drawer's destinations for the view. A new list is applied in place: rows whose key stays
// keep their delegates (and the pages built in them); only what differs is changed, inserted
// or removed.

#include "home_destinations.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

class DestinationListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    KeyRole = Qt::UserRole + 1,
    LabelRole,
    LabelTranslatedRole,
    IconRole,
    IconPathRole,
    PageRole,
    ArgumentsRole,
    DividerAfterRole,
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(destinations_.size()); }
  const std::vector<Destination>& destinations() const { return destinations_; }
  void setDestinations(std::vector<Destination> destinations);

  // The destination as the views read it: key, label, labelTranslated, icon, page, arguments.
  Q_INVOKABLE QVariantMap get(int row) const;

 signals:
  void countChanged();

 private:
  int rowOf(const QString& key, int from) const;

  std::vector<Destination> destinations_;
};

}  // namespace morvik
