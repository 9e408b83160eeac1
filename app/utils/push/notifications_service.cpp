/*
 * Answers the push-messaging calls on a platform without a messaging service: starting it or
 * asking for a token fails, while listening and the launch message yield nothing. Withdrawal is
 * the path that does work: a delete message is parsed, split into tags, and each tag goes to the
 * process-wide eraser. That eraser has to be installed first; until then a withdrawal ends as a
 * debug record.
 */
#include "notifications_service.h"

#include <QLoggingCategory>

namespace morvik::push {

namespace {

// The Info threshold keeps the debug records below silent unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcPush, "morvik.push", QtInfoMsg)

std::shared_ptr<NotificationEraser>& eraser() {
  // Starts null and is shared by the whole process; the reference lets the setter replace it.
  static std::shared_ptr<NotificationEraser> installed;
  return installed;
}

MissingPluginException missingMessaging(const char* operation) {
  return MissingPluginException(std::string("no push-messaging service on this platform (") + operation + ")");
}

}  // namespace

QCoro::Task<> NotificationsService::init() {
  throw missingMessaging("setAutoInitEnabled");
  // Makes this function a coroutine, so the exception is kept in the task and surfaces where it is
  // awaited, not at the call.
  co_return;
}

QCoro::Task<std::optional<QString>> NotificationsService::getFirebaseToken() {
  throw missingMessaging("getToken");
  co_return std::nullopt;
}

QCoro::Task<std::optional<ParsedRemoteMessage>> NotificationsService::getInitialMessage() { co_return std::nullopt; }

MessageSubscription NotificationsService::listenOnMessage(const QList<ParsedRemoteMessageTopic>&, MessageCallback) {
  return {};
}

MessageSubscription NotificationsService::listenOnMessageOpenedApp(const QList<ParsedRemoteMessageTopic>&,
                                                                   MessageCallback) {
  return {};
}

QCoro::Task<> NotificationsService::updateBadgeCount(int) { co_return; }

void NotificationsService::deleteNotification(const QString& tag) {
  try {
    if (!eraser()) throw MissingPluginException("no notification eraser on this platform");
    eraser()->withdraw(tag);
  } catch (const std::exception& error) {
    qCDebug(lcPush) << error.what();
  }
}

QCoro::Task<> NotificationsService::handleBackgroundMessage(const Json& data) {
  const ParsedRemoteMessage message = ParsedRemoteMessage::fromJson(data);
  if (message.type == ParsedRemoteMessageTopic::deleteNotification) {
    // "a,b" withdraws "a", then "b"; blanks are not trimmed, and a tag that fails does not stop
    // the next.
    for (const QString& tag : message.notificationIds.value_or(QString()).split(u',')) deleteNotification(tag);
  }
  co_return;
}

QCoro::Task<> NotificationsService::sendSpecialLocalNotification(const QString&, const QString&) {
  qCDebug(lcPush) << "no local notifications on this platform; nothing shown";
  co_return;
}

void NotificationsService::setNotificationEraser(std::shared_ptr<NotificationEraser> installed) {
  eraser() = std::move(installed);
}

}  // namespace morvik::push
