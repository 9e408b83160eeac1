#pragma once
// The page "Benachrichtigungen": one switch per notification topic of the learner. A tap reads
// the topic's stored state (not the switch): not subscribed subscribes, subscribed unsubscribes.
// A topic ignores taps while its own request runs, so that requests cannot overtake each other.

#include "provider/api/api_provider.h"
#include "widgets/nuvra/action_controller.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QSet>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class NotificationTopicsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { TopicRole = Qt::UserRole + 1, DesignationRole, SubscribedRole };
  struct Row {
    QString topic;
    QString designation;
    bool subscribed = false;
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

class NotificationSettingsController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY changed)
  Q_PROPERTY(morvik::NotificationTopicsModel* topics READ topics CONSTANT)

 public:
  explicit NotificationSettingsController(QObject* parent = nullptr);
  explicit NotificationSettingsController(ApiProvider& store, QObject* parent = nullptr);

  bool hasLearner() const { return store_.student().has_value(); }
  NotificationTopicsModel* topics() { return &topics_; }

  Q_INVOKABLE void toggle(int row);

 signals:
  void changed();

 private:
  void update();
  static QCoro::Task<> sendChange(QPointer<NotificationSettingsController> self, ApiProvider* store, QString topic,
                                  bool subscribe);

  ApiProvider& store_;
  NotificationTopicsModel topics_;
  QSet<QString> pending_;
};

}  // namespace morvik
