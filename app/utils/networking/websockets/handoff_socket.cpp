/*
 * Keeps one WebSocket open for as long as it is wanted. enable() starts an attempt, and the
 * socket's signals then lead to the greeting, to message parsing or to one of two end handlers,
 * which drop the socket and ask the reconnect rule for another try. A null channel_ means there is
 * no current socket. A scheduled reconnect is not cancelled; it checks enabled_ when it fires, so
 * disable() only has to clear the flag.
 */
#include "handoff_socket.h"

#include "utils/config/app_version.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QWebSocket>

#include <stdexcept>

namespace morvik::net {

namespace {
Q_LOGGING_CATEGORY(lcHandoff, "morvik.net.handoff", QtInfoMsg)
// How long disabling waits for the server to acknowledge the close.
constexpr std::chrono::milliseconds kCloseWait{2000};
}  // namespace

HandoffSocket::HandoffSocket(ReconnectRule::Scheduler scheduler, QObject* parent)
    : QObject(parent), scheduler_(std::move(scheduler)) {}

HandoffSocket::~HandoffSocket() {
  if (channel_) {
    // Without this, the abort could signal "disconnected" into handleDone() and schedule a
    // reconnect on an object being destroyed.
    channel_->disconnect(this);
    channel_->abort();
    delete channel_.data();
  }
}

HandoffSocket& HandoffSocket::instance() {
  static auto* socket = new HandoffSocket();  // lives until the process ends
  return *socket;
}

void HandoffSocket::enable(QUrl address) {
  enabled_ = true;
  // The next failure waits 1 second again. A reconnect still pending stays scheduled and does
  // nothing if it finds a channel.
  reconnect_.serverGreeted();
  ensureConnected(std::move(address));
}

QCoro::Task<> HandoffSocket::disable() {
  enabled_ = false;
  // The channel is given up before the wait, so an enable() meanwhile can open a new socket while
  // this coroutine goes on with its own. The QPointer turns null if the socket is deleted during
  // the wait.
  QPointer<QWebSocket> socket = channel_;
  channel_ = nullptr;
  if (!socket) co_return;
  socket->disconnect(this);
  if (socket->state() == QAbstractSocket::ConnectedState) {
    socket->close();
    // close() may finish at once; waiting then for a signal already past would use up the whole
    // timeout.
    if (socket && socket->state() != QAbstractSocket::UnconnectedState)
      co_await qCoro(socket.data(), &QWebSocket::disconnected, kCloseWait);
  } else {
    socket->abort();  // still connecting: there is nothing to close politely
  }
  if (socket) socket->deleteLater();
}

void HandoffSocket::ensureConnected(QUrl address) {
  // While a channel exists, even one still connecting, a further call changes nothing, the stored
  // address included.
  if (!enabled_ || channel_) return;
  address_ = address;
  qCDebug(lcHandoff).noquote() << "Connecting to" << address.toString();
  auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  channel_ = socket;
  connect(socket, &QWebSocket::connected, this, [this] { hello(); });
  connect(socket, &QWebSocket::textMessageReceived, this, &HandoffSocket::onMessage);
  connect(socket, &QWebSocket::binaryMessageReceived, this,
          [](const QByteArray&) { qCDebug(lcHandoff) << "Failed to parse message: a binary frame"; });
  connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket] { handleError(socket, socket->errorString()); });
  connect(socket, &QWebSocket::disconnected, this, [this, socket] { handleDone(socket); });
  socket->open(address);
}

void HandoffSocket::scheduleReconnect(QUrl address) {
  // Read before schedule() counts the attempt, so the log names the delay in use: the first try
  // logs 1 second although attempts() is 1 by then.
  const int attempt = reconnect_.attempts();
  if (!reconnect_.schedule(scheduler_, [this, address] {
        if (enabled_) ensureConnected(address);
      }))
    return;
  qCDebug(lcHandoff).noquote() << "Reconnecting in" << ReconnectRule::delayFor(attempt).count() << "seconds...";
}

void HandoffSocket::hello() {
  // Keeps sendMessage()'s exception from escaping into Qt's signal delivery.
  try {
    sendMessage({{"device", "Desktop"}, {"app_version", getAppVersion().toStdString()}});
  } catch (const std::exception& error) {
    qCDebug(lcHandoff) << "hello dropped:" << error.what();
  }
}

void HandoffSocket::sendMessage(const nlohmann::ordered_json& payload) {
  if (!channel_) throw std::runtime_error("Connection not established");
  // The type is "hello" whatever the payload; the ordered JSON keeps it ahead of the payload in
  // the text.
  const nlohmann::ordered_json message{{"type", "hello"}, {"payload", payload}};
  const QString text = QString::fromStdString(message.dump());
  if (channel_->sendTextMessage(text) == 0) qCDebug(lcHandoff) << "Error sending message:" << channel_->errorString();
}

// The error ends this socket's subscription: its "disconnected" that follows is no second end.
void HandoffSocket::handleError(QWebSocket* socket, const QString& error) {
  qCDebug(lcHandoff).noquote() << "Connection error:" << error;
  socket->disconnect(this);
  socket->close();
  // Deletion is deferred because this runs inside one of the socket's own signals.
  socket->deleteLater();
  // Compared first, so that a late signal from an earlier socket cannot drop its successor.
  if (channel_ == socket) channel_ = nullptr;
  if (enabled_ && !reconnect_.pending()) scheduleReconnect(address_);
}

void HandoffSocket::handleDone(QWebSocket* socket) {
  qCDebug(lcHandoff) << "Connection closed";
  socket->disconnect(this);
  socket->deleteLater();
  if (channel_ == socket) channel_ = nullptr;
  if (enabled_ && !reconnect_.pending()) scheduleReconnect(address_);
}

// With the limit at 65536 bytes, frames of up to 21845 units (at most 65535 bytes) skip the
// conversion. A plain ASCII frame of 30000 units is converted, measures 30000 bytes and passes. A
// dropped frame leaves the connection open.
void HandoffSocket::onMessage(const QString& frame) {
  // UTF-16 units are at most 3 UTF-8 bytes each; only long frames are measured exactly.
  if (frame.size() * 3 > kMaxFrameBytes && frame.toUtf8().size() > kMaxFrameBytes) {
    qCDebug(lcHandoff) << "Failed to parse message: the frame is over" << kMaxFrameBytes << "bytes";
    return;
  }
  WebsocketMessage message;
  try {
    message = WebsocketMessage::fromFrame(frame);
  } catch (const std::exception& error) {
    qCDebug(lcHandoff) << "Failed to parse message:" << error.what();
    return;
  }
  if (message.type == u"hello") reconnect_.serverGreeted();
  emit messageReceived(message);
}

}  // namespace morvik::net

#include "moc_handoff_socket.cpp"
