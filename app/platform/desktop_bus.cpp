/*
 * Sends D-Bus method calls through Qt and hands the outcome to the caller's callback. Without a
 * connection the callback runs at once, inside call(); otherwise a watcher waits for the pending
 * call and the callback runs later from the event loop. Both failures arrive as nullopt, while a
 * method that succeeds without return values gives an empty list.
 */
#include "desktop_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcDesktopBus, "morvik.platform.dbus", QtInfoMsg)

class QtDesktopBus final : public DesktopBus {
 public:
  void call(Bus bus, const QString& service, const QString& path, const QString& interface, const QString& method,
            const QVariantList& arguments, Reply reply) override {
    QDBusConnection connection = bus == Bus::session ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
    if (!connection.isConnected()) {
      qCInfo(lcDesktopBus).noquote() << "no" << (bus == Bus::session ? "session" : "system") << "bus for" << method
                                     << "of" << service;
      // This runs before call() returns, so callers must have their own state ready before they
      // call.
      if (reply) reply(std::nullopt);
      return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(message), &context_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
                     [watcher, service, method, reply = std::move(reply)] {
                       // Deletion is deferred because the watcher is still emitting finished here
                       // and its reply is read on the next line.
                       watcher->deleteLater();
                       const QDBusMessage answer = watcher->reply();
                       if (answer.type() == QDBusMessage::ErrorMessage) {
                         qCInfo(lcDesktopBus).noquote() << method << "of" << service << "failed:" << answer.errorMessage();
                         if (reply) reply(std::nullopt);
                         return;
                       }
                       if (reply) reply(answer.arguments());
                     });
  }

 private:
  QObject context_;
};
}  // namespace

DesktopBus& DesktopBus::process() {
  static auto* const bus = new QtDesktopBus;  // lives until the process ends
  return *bus;
}

}  // namespace morvik
