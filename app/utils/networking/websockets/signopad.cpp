/*
 * Drives a signature pad through a service on the same machine, exchanging JSON over a WebSocket.
 * Commands leave through send(); each readable frame is offered to applyReply(), for answers to
 * those commands, and to applyEvent(), for what the signer does on the pad. connect() resets what
 * the previous session left, and errors, closes and failed starts end in setClosed(). Confirming
 * is a coroutine that waits on imageWaitOver before it closes the pad, so both the image's arrival
 * and the channel's end have to emit that signal.
 */
#include "signopad.h"

#include "../bounded_json.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QSslConfiguration>
#include <QWebSocket>

#include <cmath>
#include <coroutine>

namespace morvik::net {

namespace {
Q_LOGGING_CATEGORY(lcSignopad, "morvik.net.signopad", QtInfoMsg)

Signopad::SettingsSource& instanceSettings() {
  // The default address is dereferenced unchecked, so the constant must be one that
  // signopadAddress() accepts.
  static Signopad::SettingsSource source = [] { return SignopadSettings{*signopadAddress(kDefaultSignopadAddress), {}}; };
  return source;
}

// A decimal number written as a JSON string; none for anything else.
std::optional<double> decimalText(const nlohmann::json& message, const char* key) {
  const auto found = message.find(key);
  if (found == message.end() || !found->is_string()) return std::nullopt;
  // Parsed with a dot as the decimal sign whatever the locale: "12.5" reads, "12,5" does not.
  // "inf" and "nan" do parse, hence the finite check below.
  bool ok = false;
  const double value = QString::fromStdString(found->get<std::string>()).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Whether the search reply's value names pads: not for null, false, 0, "0", "" or [].
bool namesPads(const nlohmann::json& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    return !text.empty() && text != "0";
  }
  if (value.is_array()) return !value.empty();
  // Objects are what is left here, and they count even when empty.
  return true;
}
}  // namespace

std::optional<QUrl> signopadAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != u"wss" || url.host().isEmpty()) return std::nullopt;
  const QHostAddress host(url.host());
  // Names are not looked up: one that is no IP literal gives a null address, which is not
  // loopback, so "localhost" is the only name let through.
  if (!host.isLoopback() && url.host() != u"localhost") return std::nullopt;
  return url;
}

Signopad::Signopad(SettingsSource settings, ReconnectRule::Scheduler scheduler, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), scheduler_(std::move(scheduler)) {}

Signopad::~Signopad() {
  if (channel_) {
    // Keeps the abort from reaching onChannelEnded() and emitting signals from a half-destroyed
    // object.
    channel_->disconnect(this);
    channel_->abort();
    delete channel_.data();
  }
}

Signopad& Signopad::instance() {
  // The lambda looks the source up at each connect, so setInstanceSettings() also works after the
  // pad exists, from the next connect() on.
  static auto* pad = new Signopad([] { return instanceSettings()(); });  // lives until the process ends
  return *pad;
}

void Signopad::setInstanceSettings(SettingsSource settings) { instanceSettings() = std::move(settings); }

void Signopad::connect() {
  if (connected_) return;
  try {
    const SignopadSettings settings = settings_();
    if (!settings.address.isValid()) throw std::runtime_error("no signature-pad address");
    // The previous socket may still be closing; cut off here, its late signals cannot touch the
    // new session.
    if (channel_) {
      channel_->disconnect(this);
      channel_->deleteLater();
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Added to the default authorities for this socket alone; it has to be set before open()
    // starts the handshake.
    tls.addCaCertificates(settings.extraCaCertificates);
    socket->setSslConfiguration(tls);
    channel_ = socket;
    // Set before the handshake, so a second connect() does nothing and sendMessage() queues
    // instead of refusing. opened_ is what tells that the handshake succeeded.
    connected_ = true;
    opened_ = false;
    closing_ = false;
    imageData_.reset();
    paintedPoints_ = {};
    unsent_.clear();
    QObject::connect(socket, &QWebSocket::connected, this, [this, socket] {
      if (socket == channel_) opened_ = true;
      // The queue is emptied before sending, so each waiting message goes out once, in the order
      // it was given.
      for (const QString& text : std::exchange(unsent_, {})) socket->sendTextMessage(text);
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, &Signopad::onMessage);
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this,
                     [](const QByteArray&) { qCDebug(lcSignopad) << "Received: a binary frame, dropped"; });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket] {
      qCDebug(lcSignopad).noquote() << "WebSocket error: " + socket->errorString();
      onChannelEnded(socket);
    });
    // The errors are only logged, not ignored, so the handshake still fails on them.
    QObject::connect(socket, &QWebSocket::sslErrors, this, [](const QList<QSslError>& errors) {
      for (const QSslError& error : errors) qCDebug(lcSignopad).noquote() << "WebSocket error: " + error.errorString();
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      qCDebug(lcSignopad) << "WebSocket connection closed.";
      onChannelEnded(socket);
    });
    socket->open(settings.address);
    // Told once the new state is complete; a listener may send a command right away and it is
    // queued.
    emit connectedChanged();
    emit imageDataChanged();
    emit paintedPointsChanged();
  } catch (const std::exception& error) {
    qCDebug(lcSignopad).noquote() << QStringLiteral("WebSocket connection failed! ") + QString::fromUtf8(error.what());
    setClosed();
  }
}

void Signopad::onChannelEnded(QWebSocket* socket) {
  // The end of a socket that connect() has already replaced is of no interest.
  if (socket != channel_) return;
  // A channel that never opened is a service that is not there, not one that went away.
  const bool lost = connected_ && opened_ && !closing_;
  // Clears connected_, which is why the loss is worked out beforehand. An error followed by
  // "disconnected" brings a second call, which then finds no connection and does not report the
  // loss again.
  setClosed();
  if (lost) emit channelLost();
}

void Signopad::setClosed() {
  const bool wasConnected = connected_;
  const bool hadPads = padsConnected_;
  connected_ = false;
  padsConnected_ = false;
  confirming_ = false;
  if (wasConnected) emit connectedChanged();
  if (hadPads) emit padsConnectedChanged();
  // Emitted even when nothing was connected; it releases a confirmSignature() that would otherwise
  // wait out its full time for an image that cannot come.
  emit imageWaitOver();
}

void Signopad::sendMessage(const QString& text) {
  if (!connected_ || !channel_) {
    qCDebug(lcSignopad) << "Not connected to WebSocket!";
    return;
  }
  // The socket drops what comes before its handshake is done; those wait here.
  if (channel_->state() == QAbstractSocket::ConnectedState)
    channel_->sendTextMessage(text);
  else
    unsent_.append(text);
  qCDebug(lcSignopad).noquote() << "Sent: " + text;
}

// Parameters are appended behind the two fixed fields, so openPad() sends TOKEN_TYPE, TOKEN_CMD
// and then TOKEN_PARAM_PAD_INDEX 0. Without a connection the command is logged and dropped, not
// kept for later.
void Signopad::send(const char* command, nlohmann::ordered_json parameters) {
  nlohmann::ordered_json message{{"TOKEN_TYPE", "TOKEN_TYPE_REQUEST"}, {"TOKEN_CMD", command}};
  for (auto& [key, value] : parameters.items()) message[key] = std::move(value);
  sendMessage(QString::fromStdString(message.dump()));
}

void Signopad::searchForPads() { send("TOKEN_CMD_SEARCH_FOR_PADS", {{"TOKEN_PARAM_PAD_SUBSET", "HID"}}); }

void Signopad::openPad() { send("TOKEN_CMD_OPEN_PAD", {{"TOKEN_PARAM_PAD_INDEX", 0}}); }

void Signopad::startSignature(const QString& customText) {
  // An image left from an earlier signature would make confirmSignature() skip its wait and take
  // the old one for the new.
  imageData_.reset();
  paintedPoints_ = {};
  emit imageDataChanged();
  emit paintedPointsChanged();
  send("TOKEN_CMD_SIGNATURE_START", {{"TOKEN_PARAM_PAD_ENCRYPTION", "FALSE"},
                                     {"TOKEN_PARAM_FIELD_NAME", "Unterschrift"},
                                     {"TOKEN_PARAM_CUSTOM_TEXT", customText.toStdString()}});
}

void Signopad::retrySignature() {
  paintedPoints_ = {};
  emit paintedPointsChanged();
  send("TOKEN_CMD_SIGNATURE_RETRY");
}

void Signopad::getImage() {
  send("TOKEN_CMD_SIGNATURE_IMAGE", {{"TOKEN_PARAM_FILE_TYPE", 1}, {"TOKEN_PARAM_PEN_WIDTH", 5}});
}

namespace {
// Suspends a coroutine and leaves its resumption to the scheduler, so pauses follow a virtual
// clock where one is given. Even a zero delay goes through the scheduler. It must call back
// exactly once: a second resume is undefined behaviour, and without a call the coroutine stays
// suspended.
struct SchedulerPause {
  const ReconnectRule::Scheduler& scheduler;
  std::chrono::milliseconds delay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const { scheduler(delay, [handle] { handle.resume(); }); }
  void await_resume() const noexcept {}
};
}  // namespace

QCoro::Task<> Signopad::pause(std::chrono::milliseconds delay) {
  const SchedulerPause pause{scheduler_, delay};
  co_await pause;
}

QCoro::Task<> Signopad::confirmSignature() {
  if (confirming_) co_return;  // the pad's button and ours
  // setClosed() clears this again, so another confirm is accepted once the pad has closed.
  confirming_ = connected_;
  send("TOKEN_CMD_SIGNATURE_CONFIRM");
  co_await pause(std::chrono::milliseconds(100));
  // Control does not return to the event loop between this request and the wait, so the reply
  // cannot slip past before anyone listens. The wait ends with the image, the channel's end or the
  // time limit, whichever is first.
  getImage();
  // The service may take its time with the image; the channel stays open for it.
  if (!imageData_ && connected_) co_await qCoro(this, &Signopad::imageWaitOver, kImageWait);
  if (!imageData_) {
    qCDebug(lcSignopad) << "the confirmed signature's image did not come";
    emit imageMissing();
  }
  co_await closePad();
}

QCoro::Task<> Signopad::cancelSignature() {
  send("TOKEN_CMD_SIGNATURE_CANCEL");
  // The task starts at once and carries on after this method returns; nobody waits for its pause
  // or for the close.
  closePad();
  co_return;
}

QCoro::Task<> Signopad::closePad() {
  // Marks the coming end as wanted, so onChannelEnded() does not report a lost channel.
  closing_ = true;
  send("TOKEN_CMD_CLOSE_PAD", {{"TOKEN_PARAM_PAD_INDEX", 0}});
  co_await pause(std::chrono::milliseconds(100));
  // Checked after the pause, as the socket may have gone in the meantime.
  if (channel_) channel_->close();
  // The state changes now, without waiting for the socket; its later "disconnected" finds nothing
  // left to report.
  setClosed();
}

void Signopad::onMessage(const QString& frame) {
  qCDebug(lcSignopad).noquote() << "Received: " + frame.left(200);
  if (frame.size() * 3 > kMaxFrameBytes && frame.toUtf8().size() > kMaxFrameBytes) {
    qCDebug(lcSignopad) << "a frame over" << kMaxFrameBytes << "bytes, dropped";
    return;
  }
  nlohmann::json message;
  try {
    message = parseBoundedJson<nlohmann::json>(frame.toStdString());
  } catch (const std::exception& error) {
    qCDebug(lcSignopad) << "an unreadable frame:" << error.what();
  }
  // Also catches a frame that failed to parse, since message is then still null; that is why the
  // handler above does not return.
  if (!message.is_object()) {
    qCDebug(lcSignopad) << "a frame that is no JSON object, dropped";
    return;
  }
  applyReply(message);
  applyEvent(message);
}

void Signopad::applyReply(const nlohmann::json& message) {
  const auto origin = message.find("TOKEN_CMD_ORIGIN");
  if (origin == message.end() || !origin->is_string()) return;
  const std::string& name = origin->get_ref<const std::string&>();
  if (name == "TOKEN_CMD_SEARCH_FOR_PADS") {
    const auto pads = message.find("TOKEN_PARAM_CONNECTED_PADS");
    const bool named = pads != message.end() && namesPads(*pads);
    // Told only on a change, so repeated searches with the same result stay silent. A reply
    // without the field counts as no pads.
    if (named != padsConnected_) {
      padsConnected_ = named;
      emit padsConnectedChanged();
    }
  } else if (name == "TOKEN_CMD_SIGNATURE_IMAGE") {
    const auto file = message.find("TOKEN_PARAM_FILE");
    if (file == message.end() || !file->is_string()) return;
    // Strict decoding: a stray character fails the whole image instead of being skipped and
    // yielding damaged data.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(file->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
      qCDebug(lcSignopad) << "a signature image that is no Base64, dropped";
      return;
    }
    // Stored before imageWaitOver is emitted, because the resumed confirmSignature() looks at it
    // at once.
    imageData_ = *decoded;
    emit imageDataChanged();
    emit imageWaitOver();
  } else if (name == "TOKEN_CMD_OPEN_PAD") {
    // Stored one by one, as far as they read; a value that is not positive would break the points.
    const std::pair<const char*, double*> fields[] = {{"TOKEN_PARAM_PAD_DIALOG_HEIGHT", &dialogHeight_},
                                                      {"TOKEN_PARAM_PAD_DIALOG_WIDTH", &dialogWidth_},
                                                      {"TOKEN_PARAM_PAD_DISPLAY_HEIGHT", &displayHeight_},
                                                      {"TOKEN_PARAM_PAD_X_RESOLUTION", &xResolution_},
                                                      {"TOKEN_PARAM_PAD_Y_RESOLUTION", &yResolution_}};
    // The first missing or unreadable field ends the loop: without a display height, the dialog's
    // size is taken over but both resolutions keep their old values. A zero or negative number is
    // only skipped, and the loop goes on.
    for (const auto& [key, field] : fields) {
      const auto value = decimalText(message, key);
      if (!value) break;
      if (*value > 0) *field = *value;
    }
    emit geometryChanged();
  }
}

void Signopad::applyEvent(const nlohmann::json& message) {
  const auto type = message.find("TOKEN_TYPE");
  if (type == message.end() || *type != "TOKEN_TYPE_SEND") return;
  const auto command = message.find("TOKEN_CMD");
  if (command == message.end() || !command->is_string()) return;
  const std::string& name = command->get_ref<const std::string&>();
  if (name == "TOKEN_CMD_SIGNATURE_CANCEL") {
    // A cancel on the pad takes the same path as one from the app, which sends the cancel command
    // and closes the pad.
    cancelSignature();
  } else if (name == "TOKEN_CMD_SIGNATURE_CONFIRM") {
    // Left to run on its own; a second confirm while it is under way returns at once.
    confirmSignature();
  } else if (name == "TOKEN_CMD_SIGNATURE_RETRY") {
    retrySignature();
  } else if (name == "TOKEN_CMD_SIGNATURE_POINT") {
    // With a dialog height of 200, a display height of 800 and a y resolution of 1600, the dialog
    // covers 400 units and starts at 1200, so a y of 1300 is stored as 100. Points above the
    // dialog come out negative; x is kept as sent.
    const auto point = message.find("TOKEN_PARAM_POINT");
    if (point == message.end() || !point->is_object()) return;
    const auto x = decimalText(*point, "x");
    const auto y = decimalText(*point, "y");
    if (!x || !y) return;
    // The signing dialog sits at the bottom of the display: its top edge becomes y = 0.
    paintedPoints_.append(QPointF(*x, *y - (yResolution_ - dialogHeight_ / displayHeight_ * yResolution_)));
    emit paintedPointsChanged();
  }
}

}  // namespace morvik::net

#include "moc_signopad.cpp"
