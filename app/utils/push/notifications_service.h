#pragma once
// The one entry to push messaging. The desktop has no messaging service, no local
// notifications and nothing that withdraws notifications, so here nothing is ever delivered:
// each operation says what it does on the desktop.

#include "notification_eraser.h"
#include "parsed_remote_message.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace morvik::push {

// A call into a platform service the desktop does not have.
class MissingPluginException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A listener's subscription; on the desktop it never delivers, and cancelling does nothing else.
class MessageSubscription {
 public:
  void cancel() {}
};

using MessageCallback = std::function<void(const ParsedRemoteMessage&)>;

class NotificationsService {
 public:
  // Starts the messaging service; on the desktop it fails at once for want of it. The start-up
  // does not wait for it.
  static QCoro::Task<> init();
  // This device's messaging token; fails on the desktop.
  static QCoro::Task<std::optional<QString>> getFirebaseToken();
  // The message whose notification launched the application: never one on the desktop.
  static QCoro::Task<std::optional<ParsedRemoteMessage>> getInitialMessage();
  static MessageSubscription listenOnMessage(const QList<ParsedRemoteMessageTopic>& topics, MessageCallback callback);
  static MessageSubscription listenOnMessageOpenedApp(const QList<ParsedRemoteMessageTopic>& topics,
                                                      MessageCallback callback);
  // Sets the icon's badge where there is one; nothing on the desktop.
  static QCoro::Task<> updateBadgeCount(int count);

  // Withdraws the shown notifications with that tag without waiting; a failure is only logged.
  static void deleteNotification(const QString& tag);
  // What a message arriving in the background does: withdraws the tags a delete message names.
  // A message that cannot be read ends it with that error.
  static QCoro::Task<> handleBackgroundMessage(const Json& data);
  // Shows one local notification; on the desktop nothing is shown and no caller hears of it.
  static QCoro::Task<> sendSpecialLocalNotification(const QString& title, const QString& text);

  // The eraser of shown notifications; the desktop has none.
  static void setNotificationEraser(std::shared_ptr<NotificationEraser> eraser);
};

}  // namespace morvik::push
