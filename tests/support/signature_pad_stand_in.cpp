/*
 * Plays the pad service over a secure local WebSocket, answering commands and pushing pen points
 * and button presses. Each incoming text is logged and announced before it is parsed, then
 * answered on the socket it came from. Pushed messages go to every socket still alive instead. The
 * points sent so far are shared by all connections; they are cleared by a signature start or retry
 * and drawn when the image is requested.
 */
#include "signature_pad_stand_in.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSslCertificate>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <stdexcept>

namespace morvik::test {

namespace {
QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

QString compact(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }
}  // namespace

SignaturePadStandIn::SignaturePadStandIn(const QString& fixturesDir, Certificate certificate, QObject* parent)
    : QObject(parent),
      server_(new QWebSocketServer(u"signature-pad stand-in"_qs, QWebSocketServer::SecureMode, this)) {
  const QString name = certificate == Certificate::Trusted ? u"leaf"_qs : u"untrusted"_qs;
  const QString folder = fixturesDir + u"/signature_pad/"_qs;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  // A missing certificate or key file throws out of the constructor, so a broken fixture shows
  // here and not as a failed handshake later.
  tls.setLocalCertificate(QSslCertificate(readFile(folder + name + u".pem"_qs)));
  tls.setPrivateKey(QSslKey(readFile(folder + name + u".key"_qs), QSsl::Rsa));
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // the client shows no certificate
  server_->setSslConfiguration(tls);
  connect(server_, &QWebSocketServer::newConnection, this, &SignaturePadStandIn::accept);
}

SignaturePadStandIn::~SignaturePadStandIn() { closeAll(); }

QString SignaturePadStandIn::caFile(const QString& fixturesDir) { return fixturesDir + u"/signature_pad/ca.pem"_qs; }

quint16 SignaturePadStandIn::start(quint16 port) {
  // Port 0 lets the system choose, so url() names a usable address only after a successful start.
  if (!server_->listen(QHostAddress::LocalHost, port)) return 0;
  return server_->serverPort();
}

QUrl SignaturePadStandIn::url() const { return QUrl(u"wss://127.0.0.1:%1"_qs.arg(server_->serverPort())); }

int SignaturePadStandIn::openConnections() const {
  int open = 0;
  // The guarded pointers turn null once a socket is deleted, but their entries stay in the list
  // until closeAll(), so each use tests for null.
  for (const auto& socket : sockets_)
    if (socket && socket->state() == QAbstractSocket::ConnectedState) ++open;
  return open;
}

void SignaturePadStandIn::accept() {
  // Takes connections until none is pending, as several may be waiting by the time this runs.
  while (QWebSocket* socket = server_->nextPendingConnection()) {
    sockets_.emplace_back(socket);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& text) { onMessage(socket, text); });
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    emit clientConnected();
  }
}

// The three token fields are inserted last and replace any of the same name in the parameters.
void SignaturePadStandIn::reply(QWebSocket* socket, const QString& origin, QJsonObject parameters) {
  parameters.insert(u"TOKEN_TYPE"_qs, u"TOKEN_TYPE_RESPONSE"_qs);
  parameters.insert(u"TOKEN_CMD_ORIGIN"_qs, origin);
  parameters.insert(u"TOKEN_ERROR_CODE"_qs, u"0"_qs);
  socket->sendTextMessage(compact(parameters));
}

void SignaturePadStandIn::onMessage(QWebSocket* socket, const QString& text) {
  // Logged before parsing, so text that is not a JSON object is recorded too; it yields an empty
  // command and gets no reply.
  log_.append(text);
  emit received(text);
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString command = message.value(u"TOKEN_CMD"_qs).toString();
  if (command == u"TOKEN_CMD_SEARCH_FOR_PADS") {
    QJsonObject answer;
    // With no value set the reply is still sent, just without this key.
    if (connectedPads_) answer.insert(u"TOKEN_PARAM_CONNECTED_PADS"_qs, *connectedPads_);
    reply(socket, command, answer);
  } else if (command == u"TOKEN_CMD_OPEN_PAD") {
    reply(socket, command,
          {{u"TOKEN_PARAM_PAD_DIALOG_HEIGHT"_qs, geometry_.dialogHeight},
           {u"TOKEN_PARAM_PAD_DIALOG_WIDTH"_qs, geometry_.dialogWidth},
           {u"TOKEN_PARAM_PAD_DISPLAY_HEIGHT"_qs, geometry_.displayHeight},
           {u"TOKEN_PARAM_PAD_X_RESOLUTION"_qs, geometry_.xResolution},
           {u"TOKEN_PARAM_PAD_Y_RESOLUTION"_qs, geometry_.yResolution}});
  } else if (command == u"TOKEN_CMD_SIGNATURE_START") {
    points_.clear();
    reply(socket, command, {});
    // The start is acknowledged before the first point goes out. Each point passes through
    // sendPoint(), which fills the list just cleared. A retry clears the list as well but does not
    // send these points again.
    for (const QPointF& point : startPoints_) sendPoint(point);
  } else if (command == u"TOKEN_CMD_SIGNATURE_RETRY") {
    points_.clear();
    reply(socket, command, {});
  } else if (command == u"TOKEN_CMD_SIGNATURE_IMAGE") {
    if (!imageDelay_) return;
    // The socket is the timer's context, so a pending reply is dropped if the socket is deleted
    // first. The picture is drawn when the timer fires and includes points added during the delay.
    QTimer::singleShot(*imageDelay_, socket, [this, socket, command] {
      reply(socket, command, {{u"TOKEN_PARAM_FILE"_qs, QString::fromLatin1(imagePng().toBase64())}});
    });
  } else if (!command.isEmpty()) {
    reply(socket, command, {});
  }
}

void SignaturePadStandIn::sendRaw(const QString& text) {
  for (const auto& socket : sockets_)
    if (socket) socket->sendTextMessage(text);
}

void SignaturePadStandIn::sendPoint(QPointF point) {
  // Recorded even when no client is connected, so imagePng() can draw points that nobody received.
  points_.append(point);
  sendRaw(compact({{u"TOKEN_TYPE"_qs, u"TOKEN_TYPE_SEND"_qs},
                   {u"TOKEN_CMD"_qs, u"TOKEN_CMD_SIGNATURE_POINT"_qs},
                   {u"TOKEN_PARAM_POINT"_qs, QJsonObject{{u"x"_qs, QString::number(point.x())},
                                                         {u"y"_qs, QString::number(point.y())},
                                                         {u"p"_qs, u"512"_qs}}}}));
}

// Only notifies the clients: a retry press leaves the points alone until a client sends the retry
// command back.
void SignaturePadStandIn::pressButton(const QString& command) {
  sendRaw(compact({{u"TOKEN_TYPE"_qs, u"TOKEN_TYPE_SEND"_qs}, {u"TOKEN_CMD"_qs, command}}));
}

void SignaturePadStandIn::closeAll() {
  for (const auto& socket : sockets_)
    if (socket) socket->close();
  sockets_.clear();
}

QByteArray SignaturePadStandIn::imagePng() const {
  // Text that is not a number converts to 0, which makes the size empty and selects the 640 by 200
  // fallback below.
  const QSize size(geometry_.dialogWidth.toDouble(), geometry_.dialogHeight.toDouble());
  // Points are in display coordinates and the dialog sits at the display's bottom. With the
  // default heights the offset is 480 - 200 = 280, so a point at y 300 is drawn at y 20.
  const double top = geometry_.displayHeight.toDouble() - size.height();
  QImage image(size.isValid() && !size.isEmpty() ? size : QSize(640, 200), QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is saved.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    // A gap of 20 or more counts as a lifted pen and is left open: (10, 300) to (15, 300) is
    // drawn, (15, 300) to (60, 300) is not. A lone point draws nothing.
    for (qsizetype i = 1; i < points_.size(); ++i)
      if (QLineF(points_[i - 1], points_[i]).length() < 20)
        painter.drawLine(points_[i - 1] - QPointF(0, top), points_[i] - QPointF(0, top));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace morvik::test

#include "moc_signature_pad_stand_in.cpp"
