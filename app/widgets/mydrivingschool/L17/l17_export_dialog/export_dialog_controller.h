#pragma once
// Behind the logbook export dialog: the kinds, the tick rows of the chosen kind and the enable
// rule of "Herunterladen". The values are taken once, from a copy of the logbook made when the
// dialog opens, so a refresh while it is open changes nothing under it.

#include "export_selection.h"
#include "logbook_exports.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

class ExportValueRows : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { TitleRole = Qt::UserRole + 1, TickedRole };
  struct Row {
    QString title;
    bool ticked = false;
    bool operator==(const Row&) const = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class ExportDialogController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasStudent READ hasStudent CONSTANT)
  Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
  Q_PROPERTY(int selectedType READ selectedType WRITE selectType NOTIFY changed)
  Q_PROPERTY(morvik::ExportValueRows* values READ values CONSTANT)
  Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)

 public:
  explicit ExportDialogController(QObject* parent = nullptr);
  ExportDialogController(ApiProvider& store, LogbookExports& exports, QObject* parent = nullptr);

  bool hasStudent() const { return student_.has_value(); }
  static QStringList typeLabels();
  int selectedType() const { return int(type_); }
  // Any other kind empties the ticks; an index out of range counts as "Alles".
  void selectType(int type);
  ExportValueRows* values() { return &rows_; }
  const ExportValueRows& rows() const { return rows_; }
  bool canDownload() const { return type_ == ExportType::all || !selected_.empty(); }

  Q_INVOKABLE void toggle(int row);
  // Hands the choice to the export runner; the dialog closes itself.
  Q_INVOKABLE void download();

  ExportRequest request() const;

 signals:
  void changed();

 private:
  void updateRows();

  LogbookExports& exports_;
  std::optional<V2Student> student_;
  std::optional<V2Logbook> logbook_;
  std::vector<ExportValue> values_;
  ExportType type_ = ExportType::all;
  std::vector<ExportValue> selected_;  // in the order they were ticked
  ExportValueRows rows_;
};

}  // namespace morvik
