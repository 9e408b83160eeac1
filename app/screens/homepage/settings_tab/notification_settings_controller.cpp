/*
 * Lists the learner's notification topics and turns a tap on a row into a subscribe or unsubscribe
 * request. Rows are rebuilt in the store's order on every store change, and toggle() relies on
 * that: it uses the row number as an index into the store's list. The set pending_ holds the
 * topics with a running request, so different topics can be changed side by side.
 */
#include "notification_settings_controller.h"

#include "models/v2_notification_topic.h"

#include <QPointer>

namespace morvik {

QVariant NotificationTopicsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[size_t(index.row())];
  switch (role) {
    case TopicRole:
      return row.topic;
    case DesignationRole:
      return row.designation;
    case SubscribedRole:
      return row.subscribed;
  }
  return {};
}

QHash<int, QByteArray> NotificationTopicsModel::roleNames() const {
  return {{TopicRole, "topic"}, {DesignationRole, "designation"}, {SubscribedRole, "subscribed"}};
}

void NotificationTopicsModel::setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }

NotificationSettingsController::NotificationSettingsController(QObject* parent)
    : NotificationSettingsController(ApiProvider::instance(), parent) {}

NotificationSettingsController::NotificationSettingsController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &NotificationSettingsController::update);
  update();
}

void NotificationSettingsController::update() {
  std::vector<NotificationTopicsModel::Row> rows;
  // Without a learner the list becomes empty.
  if (store_.student())
    for (const V2NotificationTopic& topic : store_.student()->notificationTopics)
      rows.push_back({topic.topic, topic.designation, topic.subscribed});
  topics_.setRows(std::move(rows));
  emit changed();
}

void NotificationSettingsController::toggle(int row) {
  // Checked against the store's list as it is now, so a row number that no longer exists is
  // ignored.
  if (!store_.student() || row < 0 || size_t(row) >= store_.student()->notificationTopics.size()) return;
  const V2NotificationTopic& topic = store_.student()->notificationTopics[size_t(row)];
  if (pending_.contains(topic.topic)) return;
  pending_.insert(topic.topic);
  sendChange(this, &store_, topic.topic, !topic.subscribed);
}

// The topic is a copy, since the store may replace its list during the wait and the name is needed
// again at the end.
QCoro::Task<> NotificationSettingsController::sendChange(QPointer<NotificationSettingsController> self,
                                                         ApiProvider* store, QString topic, bool subscribe) {
  try {
    if (subscribe)
      co_await store->putV2StudentNotificationTopicSubscription(topic);
    else
      co_await store->deleteV2StudentNotificationTopicSubscription(topic);
  } catch (const std::exception& failure) {
    if (self) self->reportFailure(failure, "changing a notification topic");
  }
  // Runs after a failure too, so the topic accepts taps again. The row was not changed in advance
  // and needs no undoing.
  if (self) self->pending_.remove(topic);
}

}  // namespace morvik

#include "moc_notification_settings_controller.cpp"
