#pragma once
// The exam computer's live channel to the back-end: authenticates with the station's token,
// answers the server's pings, turns its refresh requests into refreshRequested() and reopens
// itself after it drops. Once enabled it stays wanted until the process ends.

#include "reconnect_timer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

class QWebSocket;

namespace morvik::net {

class ExamComputerSocket : public QObject {
  Q_OBJECT

 public:
  // No message of the channel comes near this.
  static constexpr qsizetype kMaxFrameBytes = 1024 * 1024;

  explicit ExamComputerSocket(std::unique_ptr<ReconnectTimer> timer = std::make_unique<QtReconnectTimer>(),
                              QObject* parent = nullptr);
  ~ExamComputerSocket() override;

  static ExamComputerSocket& instance();

  // The channel's address for a REST base: only the scheme changes (https to wss, http to ws).
  static QUrl channelUrl(const QString& apiBase);
  // 1, 3, 5, 10, 20 seconds, then 30.
  static std::chrono::seconds reconnectDelay(int attempts);

  // Wants the channel with this token; opens it unless one is already open or opening.
  void enable(QUrl url, QString token);
  // Sends "authenticate" with the token. Throws without a token or a channel.
  void authenticate();
  // Sends {"type", "payload"}; frames sent while the handshake runs go out once it is done.
  // Throws "Connection not established" without a channel.
  void sendMessage(const QString& type, nlohmann::ordered_json payload);

 signals:
  void refreshRequested();

 private:
  void ensureConnected();
  void scheduleReconnect();
  void onMessage(const QString& frame);
  void handleDone();
  void handleError(const QString& error);
  void dropChannel();

  std::unique_ptr<ReconnectTimer> timer_;
  QPointer<QWebSocket> channel_;
  QStringList pendingFrames_;
  QUrl url_;
  std::optional<QString> token_;
  bool enabled_ = false;
  bool reconnecting_ = false;
  int reconnectAttempts_ = 0;
};

}  // namespace morvik::net
