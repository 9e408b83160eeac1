#pragma once
// The debug screen's tools, in their fixed order: drawer icon, title (German, looked up by the
// view) and the view's name.

#include "rows_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace morvik {

class DebugPages : public RowsListModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Role { TitleRole = Qt::UserRole + 1, IconRole, ViewRole };
  struct Page {
    QString title;
    QString icon;  // path data on a 24 x 24 grid
    QString view;
  };

  explicit DebugPages(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  Q_INVOKABLE QString titleAt(int position) const;
  Q_INVOKABLE QString viewAt(int position) const;

  static const std::vector<Page>& pages();
};

}  // namespace morvik
