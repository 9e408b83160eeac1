/*
 * Keeps one WebSocket open for as long as it is enabled. ensureConnected() builds a channel, hooks
 * up its signals and queues the authentication frame, which leaves once the handshake is done.
 * Every loss of the channel goes through dropChannel() and then scheduleReconnect(), whose timer
 * leads back to ensureConnected(). The waits grow with each attempt until the server confirms the
 * authentication. Incoming frames are handled in onMessage(), where a malformed one is logged and
 * the channel stays open.
 */
#include "exam_computer_socket.h"

#include "../bounded_json.h"

#include <QLoggingCategory>
#include <QWebSocket>

#include <stdexcept>

namespace morvik::net {

namespace {
Q_LOGGING_CATEGORY(lcExamSocket, "morvik.net.examsocket", QtInfoMsg)

struct FrameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
}  // namespace

ExamComputerSocket::ExamComputerSocket(std::unique_ptr<ReconnectTimer> timer, QObject* parent)
    : QObject(parent), timer_(std::move(timer)) {}

ExamComputerSocket::~ExamComputerSocket() { dropChannel(); }

ExamComputerSocket& ExamComputerSocket::instance() {
  // Created on first use and never deleted, so its destructor does not run when the process ends.
  static ExamComputerSocket* const socket = new ExamComputerSocket();
  return *socket;
}

QUrl ExamComputerSocket::channelUrl(const QString& apiBase) {
  QUrl url(apiBase);
  if (url.scheme() == u"https") url.setScheme(u"wss"_qs);
  if (url.scheme() == u"http") url.setScheme(u"ws"_qs);
  // Trailing slashes go first so that the joined path has no double one: "/api/" becomes
  // "/api/ws/exam-computer".
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  url.setPath(path + u"/ws/exam-computer"_qs);
  return url;
}

std::chrono::seconds ExamComputerSocket::reconnectDelay(int attempts) {
  static constexpr int delays[] = {1, 3, 5, 10, 20};
  // Attempt 0 waits 1 second, attempt 4 waits 20, and from 5 on, or for a negative number, it is
  // 30.
  return std::chrono::seconds(attempts >= 0 && attempts < 5 ? delays[attempts] : 30);
}

// With a channel already open or opening, the new address and token are only kept here and take
// effect at the next connection.
void ExamComputerSocket::enable(QUrl url, QString token) {
  url_ = std::move(url);
  token_ = std::move(token);
  enabled_ = true;
  ensureConnected();
}

void ExamComputerSocket::authenticate() {
  if (!token_) throw std::runtime_error("WebSocket token is null");
  sendMessage(u"authenticate"_qs, {{"token", token_->toStdString()}});
}

void ExamComputerSocket::sendMessage(const QString& type, nlohmann::ordered_json payload) {
  if (!channel_) throw std::runtime_error("Connection not established");
  try {
    const nlohmann::ordered_json message{{"type", type.toStdString()}, {"payload", std::move(payload)}};
    const QString frame = QString::fromStdString(message.dump());
    if (channel_->state() == QAbstractSocket::ConnectedState) {
      channel_->sendTextMessage(frame);
    } else {
      // Held until the channel's connected signal sends the frames in their order; dropChannel()
      // discards them if the handshake never completes.
      pendingFrames_ << frame;
    }
  } catch (const std::exception& error) {
    qCDebug(lcExamSocket) << "Error sending message:" << error.what();
  }
}

void ExamComputerSocket::ensureConnected() {
  if (!enabled_ || (channel_ && channel_->state() != QAbstractSocket::UnconnectedState)) return;
  // Cleared before the attempt, otherwise a failure of this very attempt could not schedule the
  // next one.
  reconnecting_ = false;
  try {
    qCDebug(lcExamSocket) << "Connecting to" << url_.toString();
    if (!url_.isValid() || (url_.scheme() != u"ws" && url_.scheme() != u"wss"))
      throw std::runtime_error("not a WebSocket address: " + url_.toString().toStdString());
    dropChannel();
    auto* channel = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // A larger message is refused as it arrives, before it is held in memory; the channel then
    // closes and is opened again.
    channel->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    channel->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    // Must be set before authenticate() below, which sends through channel_ and throws while it is
    // null.
    channel_ = channel;
    connect(channel, &QWebSocket::connected, this, [this, channel] {
      for (const QString& frame : std::exchange(pendingFrames_, {})) channel->sendTextMessage(frame);
    });
    connect(channel, &QWebSocket::textMessageReceived, this, &ExamComputerSocket::onMessage);
    connect(channel, &QWebSocket::binaryMessageReceived, this,
            [] { qCDebug(lcExamSocket) << "Failed to parse message: a binary frame"; });
    connect(channel, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, channel] { handleError(channel->errorString()); });
    connect(channel, &QWebSocket::disconnected, this, &ExamComputerSocket::handleDone);
    channel->open(url_);
    // The handshake is still running at this point, so the frame normally waits in pendingFrames_
    // and is the first to go out.
    authenticate();
  } catch (const std::exception& error) {
    qCDebug(lcExamSocket) << "Connection attempt failed:" << error.what();
    scheduleReconnect();
  }
}

void ExamComputerSocket::scheduleReconnect() {
  // Keeps a single wait pending, so several failures in a row neither restart the timer nor raise
  // the count of attempts.
  if (reconnecting_) return;
  reconnecting_ = true;
  // Read before the count goes up, so the first retry waits 1 second and the second 3.
  const std::chrono::seconds delay = reconnectDelay(reconnectAttempts_);
  qCDebug(lcExamSocket).noquote() << u"Reconnecting in %1 seconds..."_qs.arg(delay.count());
  ++reconnectAttempts_;
  timer_->start(delay, [this] {
    if (enabled_) ensureConnected();
  });
}

void ExamComputerSocket::handleDone() {
  qCDebug(lcExamSocket) << "Connection closed";
  dropChannel();
  if (enabled_ && !reconnecting_) scheduleReconnect();
}

// Dropping the channel cuts its signals, so a disconnected signal that follows the error does not
// reach handleDone() as a second loss.
void ExamComputerSocket::handleError(const QString& error) {
  qCDebug(lcExamSocket) << "Connection error:" << error;
  dropChannel();
  if (enabled_ && !reconnecting_) scheduleReconnect();
}

void ExamComputerSocket::dropChannel() {
  // Frames belong to the channel they were meant for; an old "authenticate" must not go out on the
  // next one, which queues its own.
  pendingFrames_.clear();
  if (!channel_) return;
  QWebSocket* channel = channel_;
  channel_ = nullptr;
  // Its own later signals must not touch the channel that replaces it.
  channel->disconnect(this);
  channel->abort();
  // Deleted later, not at once, because this can run inside a signal of that same channel.
  channel->deleteLater();
}

void ExamComputerSocket::onMessage(const QString& frame) {
  try {
    const nlohmann::json message = parseBoundedJson<nlohmann::json>(frame.toStdString());
    if (!message.is_object()) throw FrameError("not a JSON object");
    const auto type = message.find("type");
    if (type == message.end() || !type->is_string()) throw FrameError("\"type\" is not a text");
    const auto found = message.find("payload");
    // A missing or null payload counts as an empty object, so messages that need no data pass
    // without one.
    const nlohmann::json payload = found == message.end() || found->is_null() ? nlohmann::json::object() : *found;
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == "ping") {
      const auto requestId = payload.is_object() ? payload.find("requestID") : payload.end();
      if (!payload.is_object() || requestId == payload.end() || !requestId->is_string())
        throw FrameError("a ping's \"requestID\" is not a text");
      sendMessage(u"pong"_qs, {{"requestID", requestId->get<std::string>()}});
    } else if (kind == "refresh-learning-sessions") {
      // Listeners run after this handler, on the loop.
      QMetaObject::invokeMethod(this, &ExamComputerSocket::refreshRequested, Qt::QueuedConnection);
    } else if (kind == "authenticated") {
      qCDebug(lcExamSocket) << "Authentication succeeded";
      // Reset only here, not on connecting: a server that accepts the connection but refuses the
      // token keeps meeting longer waits.
      reconnectAttempts_ = 0;
    } else if (kind == "authentication_failed") {
      qCDebug(lcExamSocket) << "Authentication failed";
      // Closing leads through the disconnected signal to handleDone(), which schedules another try
      // with the token held then.
      if (channel_) channel_->close();
    } else {
      qCDebug(lcExamSocket) << "Received unknown message:" << QString::fromStdString(kind);
    }
  } catch (const std::exception& error) {
    qCDebug(lcExamSocket) << "Failed to parse message:" << error.what();
  }
}

}  // namespace morvik::net

#include "moc_exam_computer_socket.cpp"
