#pragma once
// The catalogue versions, on the page "Prüfungsfragen" (every catalogue, with its modules) and
// in the dialog (compact: only catalogues with more than one version). The rows are one flat
// list: a heading per catalogue, then its versions. The clock is read at every rebuild.

#include "provider/api/api_provider.h"
#include "widgets/nuvra/action_controller.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class CatalogRowsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role {
    HeadingRole = Qt::UserRole + 1,
    CatalogIdRole,
    VersionIdRole,
    TextRole,
    ModulesRole,
    ModuleCountRole,
    SubtitleRole,
    ValidFromRole,
    SelectedRole
  };
  struct Row {
    bool heading = false;
    qint64 catalogId = 0;
    qint64 versionId = 0;
    QString text;  // the designation, or the version's title (German source text)
    QString modules;
    int moduleCount = 0;
    QString subtitle;  // German source text with {value}
    QString validFrom;
    bool selected = false;
    friend bool operator==(const Row&, const Row&) = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<Row> rows);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class CatalogSettingsController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
  Q_PROPERTY(morvik::CatalogRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)

 public:
  explicit CatalogSettingsController(QObject* parent = nullptr);
  explicit CatalogSettingsController(ApiProvider& store, QObject* parent = nullptr);

  bool compact() const { return compact_; }
  void setCompact(bool compact);
  CatalogRowsModel* rows() { return &rows_; }
  bool choosing() const { return choosing_; }

  // Ignored for the selected version and while a choice is being sent.
  Q_INVOKABLE void choose(qint64 catalogId, qint64 versionId);
  // Rebuilds the titles against the clock.
  Q_INVOKABLE void refresh() { update(); }

 signals:
  void changed();
  void choosingChanged();
  // The server took the choice: the page or the dialog closes.
  void chosen();

 private:
  void update();
  void setChoosing(bool choosing);
  static QCoro::Task<> sendChoice(QPointer<CatalogSettingsController> self, ApiProvider* store, qint64 catalogId,
                                  qint64 versionId);

  ApiProvider& store_;
  CatalogRowsModel rows_;
  bool compact_ = false;
  bool choosing_ = false;
};

}  // namespace morvik
