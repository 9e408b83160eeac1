#pragma once
// Behind the practice areas: the learner's areas as a list (rebuilt when the store changes), and
// one area's location card.

#include "provider/api/api_provider.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class PracticeAreasModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { AreaIdRole = Qt::UserRole + 1, NameRole, LocationRole, HasBarrierRole };
  struct Row {
    qint64 id = 0;
    QString name;
    QString location;
    bool hasBarrier = false;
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

class PracticeAreasController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::PracticeAreasModel* areas READ areas CONSTANT)
  Q_PROPERTY(bool empty READ empty NOTIFY changed)

 public:
  explicit PracticeAreasController(QObject* parent = nullptr);
  explicit PracticeAreasController(ApiProvider& store, QObject* parent = nullptr);

  PracticeAreasModel* areas() { return &areas_; }
  bool empty() const { return areas_.rows().empty(); }
  // { name, location, hasBarrier } of the area in that row; empty for another row.
  Q_INVOKABLE QVariantMap area(int row) const;

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  PracticeAreasModel areas_;
};

class PracticeAreaLocationController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
  Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed)
  Q_PROPERTY(double latitude READ latitude NOTIFY changed)
  Q_PROPERTY(double longitude READ longitude NOTIFY changed)
  Q_PROPERTY(bool isWebUrl READ isWebUrl NOTIFY changed)

 public:
  explicit PracticeAreaLocationController(QObject* parent = nullptr);
  PracticeAreaLocationController(QString mapSearchHost, QObject* parent = nullptr);

  QString text() const { return text_; }
  // Parsed again only when the text changes.
  void setText(const QString& text);
  bool hasPosition() const { return position_.has_value(); }
  double latitude() const { return position_ ? position_->first : 0; }
  double longitude() const { return position_ ? position_->second : 0; }
  bool isWebUrl() const { return webUrl_; }

  // The row's link: the web address, else the map search for the text.
  Q_INVOKABLE void open();

 signals:
  void changed();
  void snackbarRequested(const QString& text);

 private:
  QString mapSearchHost_;
  QString text_;
  std::optional<std::pair<double, double>> position_;
  bool webUrl_ = false;
};

}  // namespace morvik
