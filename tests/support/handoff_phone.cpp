/*
 * Plays the phone that scans the sign-in code. accept keeps each hand-off socket in sockets_ and
 * answers its hello with a new token. The control routes only answer 204; the work is done from
 * requestReceived, which sends the matching message through sendToAll or cuts the connections
 * through dropAll.
 */
#include "handoff_phone.h"

#include "socket_frame.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>
#include <QWebSocket>

namespace morvik::test {

namespace {

// Throws when the file cannot be opened; content that is no JSON object gives an empty object.
QJsonObject readObject(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

HandoffPhone::HandoffPhone(FakeBackend& backend, QJsonObject preview, QString apiToken)
    : QObject(&backend), preview_(std::move(preview)), apiToken_(std::move(apiToken)) {
  connect(&backend, &FakeBackend::webSocketAccepted, this, &HandoffPhone::accept);
  ScriptedResponse done;
  done.status = 204;
  for (const char* action : {"preview", "clear", "confirm", "drop"})
    backend.addRoute("POST", u"/_phone/handoff/"_qs + QLatin1String(action), done);
  // The routes answer; the phone acts on what they were asked.
  connect(&backend, &FakeBackend::requestReceived, this, [this](const RecordedRequest& request) {
    // A request to these paths with another method sends nothing.
    if (request.method != "POST") return;
    if (request.path == u"/_phone/handoff/preview")
      sendToAll(u"login_preview"_qs, preview_);
    else if (request.path == u"/_phone/handoff/clear")
      sendToAll(u"clear_login_preview"_qs, {});
    else if (request.path == u"/_phone/handoff/confirm")
      sendToAll(u"login_confirmed"_qs, {{u"auth_token"_qs, apiToken_}});
    else if (request.path == u"/_phone/handoff/drop")
      dropAll();
  });
}

void HandoffPhone::accept(QWebSocket* socket) {
  // The signal comes for sockets of other paths too, and those are left alone. Only the path's end
  // is compared, so a prefix before it does no harm.
  if (!socket->requestUrl().path().endsWith(u"/ws/auth/handoff")) return;
  // Entries are not taken out again: a QPointer turns null when its socket is deleted, which is
  // why the loops below test it.
  sockets_.emplace_back(socket);
  connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
    // Text that is no JSON object has an empty type and is ignored. Each further hello on a
    // connection gets another token.
    if (QJsonDocument::fromJson(text.toUtf8()).object().value(u"type").toString() != u"hello") return;
    const QString token = u"handoff-"_qs + QUuid::createUuid().toString(QUuid::WithoutBraces);
    tokens_ << token;
    socket->sendTextMessage(socketFrame(u"hello"_qs, {{u"token"_qs, token}}));
    // Emitted last, so that a listener already finds the token at the end of tokens().
    emit tokenIssued(token);
  });
}

int HandoffPhone::openConnections() const {
  return int(std::count_if(sockets_.begin(), sockets_.end(),
                           [](const QPointer<QWebSocket>& s) { return s && s->state() == QAbstractSocket::ConnectedState; }));
}

void HandoffPhone::sendToAll(const QString& type, const QJsonObject& payload) {
  for (const auto& socket : sockets_)
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
      socket->sendTextMessage(socketFrame(type, payload));
}

void HandoffPhone::dropAll() {
  // abort() skips the closing handshake, so the app sees a broken connection and not an orderly
  // end.
  for (const auto& socket : sockets_)
    if (socket) socket->abort();
}

HandoffPhone* addSampleHandoffPhone(FakeBackend& backend, const QString& fixturesDir) {
  const QDir dir(fixturesDir);
  const QJsonObject student = readObject(dir.filePath(u"student.json"_qs));
  const QString picture = student.value(u"profile_picture").toObject().value(u"url").toString();
  // The picture's leading slash is cut so that it resolves below the base address: "/media/a.png"
  // becomes "media/a.png". Without a picture the field is null, not an empty text.
  QJsonObject preview{{u"firstname"_qs, student.value(u"firstname")},
                      {u"surname"_qs, student.value(u"surname")},
                      {u"profile_picture_url"_qs, picture.isEmpty() ? QJsonValue() : QJsonValue(backend.baseUrl().resolved(QUrl(picture.mid(1))).toString())}};
  return new HandoffPhone(backend, std::move(preview), readObject(dir.filePath(u"auth_token.json"_qs)).value(u"token").toString());
}

}  // namespace morvik::test

#include "moc_handoff_phone.cpp"
