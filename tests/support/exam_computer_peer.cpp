/*
 * Plays the server's side of the exam computer's WebSocket. accept() picks the matching sockets
 * and passes their text to onFrame(), which checks the token, answers and lists the socket in
 * authenticated_. ping() and refresh() send to the open sockets of that list. Each step is logged
 * as a text line and emitted through logged().
 */
#include "exam_computer_peer.h"

#include "socket_frame.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <algorithm>
#include <stdexcept>

namespace morvik::test {

namespace {

// The list keeps sockets that have closed or been deleted; a deleted one reads as null through its
// QPointer, so senders and the count skip both.
bool open(const QPointer<QWebSocket>& socket) {
  return socket && socket->state() == QAbstractSocket::ConnectedState;
}

}  // namespace

// The back-end is the parent and deletes the peer with itself.
ExamComputerPeer::ExamComputerPeer(FakeBackend& backend, QString token) : QObject(&backend), token_(std::move(token)) {
  connect(&backend, &FakeBackend::webSocketAccepted, this, &ExamComputerPeer::accept);
  connect(&backend, &FakeBackend::requestReceived, this, [this](const RecordedRequest& request) {
    // Starting or finishing an exam over HTTP makes the listed stations reload their sessions.
    if (request.method == "PATCH" &&
        (request.path.startsWith(u"/v2/exam-computer/start/") || request.path.startsWith(u"/v2/exam-computer/finish/")))
      refresh();
  });
}

void ExamComputerPeer::accept(QWebSocket* socket) {
  if (!socket->requestUrl().path().endsWith(u"/ws/exam-computer")) return;
  connect(socket, &QWebSocket::textMessageReceived, this,
          [this, socket](const QString& text) { onFrame(socket, text); });
}

void ExamComputerPeer::onFrame(QWebSocket* socket, const QString& text) {
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString type = message.value(u"type").toString();
  const QJsonObject payload = message.value(u"payload").toObject();
  if (type == u"authenticate") {
    const QString token = payload.value(u"token").toString();
    // A wrong token doesn't close the channel, so the station can authenticate again on it.
    if (token != token_) {
      record(u"authentication_failed "_qs + token);
      socket->sendTextMessage(socketFrame(u"authentication_failed"_qs));
      return;
    }
    record(u"authenticated "_qs + token);
    // A station authenticates again on an open channel; it is listed once.
    if (std::find(authenticated_.begin(), authenticated_.end(), socket) == authenticated_.end())
      authenticated_.emplace_back(socket);
    socket->sendTextMessage(socketFrame(u"authenticated"_qs));
    const QString id = u"ping-"_qs + QString::number(++pings_);
    record(u"ping "_qs + id);
    socket->sendTextMessage(socketFrame(u"ping"_qs, {{u"requestID"_qs, id}}));
  } else if (type == u"pong") {
    record(u"pong "_qs + payload.value(u"requestID").toString());
  }
}

int ExamComputerPeer::authenticatedConnections() const {
  return int(std::count_if(authenticated_.begin(), authenticated_.end(), open));
}

// The number rises and the line is logged even if no station is open. The returned id is what a
// station's pong repeats, so a caller can look for "pong ping-2" in the log.
QString ExamComputerPeer::ping() {
  const QString id = u"ping-"_qs + QString::number(++pings_);
  record(u"ping "_qs + id);
  for (const auto& socket : authenticated_)
    if (open(socket)) socket->sendTextMessage(socketFrame(u"ping"_qs, {{u"requestID"_qs, id}}));
  return id;
}

void ExamComputerPeer::refresh() {
  record(u"refresh-learning-sessions "_qs + QString::number(authenticatedConnections()));
  for (const auto& socket : authenticated_)
    if (open(socket)) socket->sendTextMessage(socketFrame(u"refresh-learning-sessions"_qs));
}

void ExamComputerPeer::record(const QString& line) {
  log_ << line;
  emit logged(line);
}

// The back-end owns the returned peer, so the caller must not delete it. Throws if the token file
// can't be opened.
ExamComputerPeer* addSampleExamComputer(FakeBackend& backend, const QString& fixturesDir) {
  QFile file(QDir(fixturesDir).filePath(u"exam_computer_token.json"_qs));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.fileName().toStdString());
  return new ExamComputerPeer(backend, QJsonDocument::fromJson(file.readAll()).object().value(u"token").toString());
}

}  // namespace morvik::test

#include "moc_exam_computer_peer.cpp"
