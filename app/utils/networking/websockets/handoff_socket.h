#pragma once
// The sign-in handoff channel: one process-wide WebSocket to the back-end while a handoff card is
// shown. It greets the server on every connection, hands each parsed message on and reconnects
// by the channels' rule while it is enabled.

#include "reconnect_rule.h"
#include "websocket_message.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QWebSocket;

namespace morvik::net {

class HandoffSocket : public QObject {
  Q_OBJECT

 public:
  explicit HandoffSocket(ReconnectRule::Scheduler scheduler = ReconnectRule::timerScheduler(), QObject* parent = nullptr);
  ~HandoffSocket() override;

  // The process's channel, created on first use.
  static HandoffSocket& instance();

  // Wants the channel at this address and starts connecting.
  void enable(QUrl address);
  // Closes the channel and waits for it; a pending reconnect then finds it unwanted.
  QCoro::Task<> disable();
  // One "hello" message with the payload; throws std::runtime_error "Connection not established"
  // without a channel.
  void sendMessage(const nlohmann::ordered_json& payload);

  bool enabled() const { return enabled_; }
  bool reconnecting() const { return reconnect_.pending(); }
  int attempts() const { return reconnect_.attempts(); }

  // Frames longer than this (UTF-8 bytes) are dropped unread.
  static constexpr qsizetype kMaxFrameBytes = 64 * 1024;

 signals:
  // Every parsed message; nobody listening means it is lost.
  void messageReceived(const morvik::net::WebsocketMessage& message);

 private:
  void ensureConnected(QUrl address);
  void scheduleReconnect(QUrl address);
  void hello();
  void handleError(QWebSocket* socket, const QString& error);
  void handleDone(QWebSocket* socket);
  void onMessage(const QString& frame);
  void forgetChannel();

  ReconnectRule::Scheduler scheduler_;
  ReconnectRule reconnect_;
  QPointer<QWebSocket> channel_;
  QUrl address_;
  bool enabled_ = false;
};

}  // namespace morvik::net
