/*
 * Chooses an answer for each HTTP request and writes it to the client's socket, at once, after a
 * delay, or not at all when the script asks for a stall or an abrupt close. The request is first
 * recorded and announced; then handlers are tried, then scripted routes, and the answer filters
 * edit what was found. Routes come from code or from a JSON file, whose bodies get shifted dates
 * and an ETag while loading, not while answering. WebSocket upgrades are claimed without an
 * answer, and the accepted sockets are stored here. Call start() before baseUrl(), which needs the
 * port.
 */
#include "fake_backend.h"

#include "fixture_dates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace morvik::test {

namespace {

// Turns the enumerator's name into the spelling routes use: Get becomes "GET". A value that is no
// single enumerator gives an empty array.
QByteArray methodName(QHttpServerRequest::Method method) {
  const QMetaEnum names = QMetaEnum::fromType<QHttpServerRequest::Method>();
  return QByteArray(names.valueToKey(static_cast<int>(method))).toUpper();
}

ScriptedResponse missingAnswer() {
  ScriptedResponse response;
  response.status = 404;
  response.headers = {{"Content-Type", "application/json"}};
  response.body = R"({"error":"no scripted route"})";
  return response;
}

// An unknown word throws, so a typing error in a routes file stops the loading instead of
// producing an ordinary answer.
ScriptedResponse::Failure failureFrom(const QString& text) {
  if (text.isEmpty()) return ScriptedResponse::Failure::None;
  if (text == u"abrupt-close") return ScriptedResponse::Failure::AbruptClose;
  if (text == u"stall") return ScriptedResponse::Failure::Stall;
  throw std::runtime_error("unknown failure kind: " + text.toStdString());
}

// "bodyFile" wins over "body" and is looked up beside the routes file, not in the working
// directory. A string body goes out as its bare text, without JSON quotes, which is how a route
// can script broken JSON. A number, a boolean, null or no body at all gives an empty one.
QByteArray bodyFrom(const QJsonObject& route, const QFileInfo& routesFile) {
  if (route.contains(u"bodyFile")) {
    QFile file(routesFile.dir().filePath(route.value(u"bodyFile").toString()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.fileName().toStdString());
    return file.readAll();
  }
  const QJsonValue body = route.value(u"body");
  if (body.isString()) return body.toString().toUtf8();
  if (body.isObject()) return QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
  if (body.isArray()) return QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
  return {};
}

}  // namespace

// An absent header and one with an empty value look the same here; hasHeader() tells them apart.
QByteArray RecordedRequest::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
  for (const auto& entry : headers) {
    if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

FakeBackend::FakeBackend(QObject* parent) : QAbstractHttpServer(parent) {
  connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &FakeBackend::acceptWebSockets);
}

FakeBackend::~FakeBackend() = default;

quint16 FakeBackend::start(quint16 port) {
  port_ = listen(QHostAddress::LocalHost, port);
  return port_;
}

QUrl FakeBackend::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }

void FakeBackend::addRoute(const QByteArray& method, const QString& pathPattern, ScriptedResponse response,
                           RouteCondition condition) {
  routes_.emplace_back(method, pathPattern, std::move(response), std::move(condition));
}

void FakeBackend::addJsonRoute(const QByteArray& method, const QString& pathPattern, int status,
                               const QByteArray& json) {
  ScriptedResponse response;
  response.status = status;
  response.headers = {{"Content-Type", "application/json"}};
  response.body = json;
  addRoute(method, pathPattern, std::move(response));
}

// Each route is added as soon as it is read, so when a later entry throws, the earlier ones stay
// in place. Within a file, as between files, the later of two matching routes wins.
void FakeBackend::loadFixtures(const QString& routesFile) {
  QFile file(routesFile);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + routesFile.toStdString());
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw std::runtime_error(routesFile.toStdString() + ": " + error.errorString().toStdString());
  }
  const QFileInfo info(routesFile);
  // A document without a "routes" array adds nothing and does not throw.
  for (const QJsonValue& entry : document.object().value(u"routes").toArray()) {
    const QJsonObject route = entry.toObject();
    ScriptedResponse response;
    response.status = route.value(u"status").toInt(200);
    const QJsonObject headers = route.value(u"headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
      response.headers.emplaceBack(it.key().toUtf8(), it.value().toString().toUtf8());
    }
    // The JSON type is filled in only when the route names no headers at all. A route that sets
    // even one header has to give its own Content-Type.
    if (headers.isEmpty() && (route.value(u"body").isObject() || route.value(u"body").isArray() ||
                              route.value(u"bodyFile").toString().endsWith(u".json"))) {
      response.headers.emplaceBack("Content-Type", "application/json");
    }
    response.body = bodyFrom(route, info);
    // The story's dates fall around the back-end's day; a body that is meant to be broken JSON
    // stays as it is.
    QJsonParseError bodyError;
    QJsonDocument::fromJson(response.body, &bodyError);
    if (!response.body.isEmpty() && bodyError.error == QJsonParseError::NoError)
      response.body = shiftedDates(response.body, daysSinceStoryDay());
    // Like a real server, a JSON answer to a read carries a validator, so that the app's
    // response cache keeps it for a start without the back-end.
    const QByteArray method = route.value(u"method").toString(u"GET"_qs).toUtf8();
    // The ETag is computed after the dates have moved, so it belongs to the shifted bytes and
    // equal bodies get equal tags. The pair has to match exactly: "application/json;
    // charset=utf-8" gets no tag.
    if (method == "GET" && response.status == 200 && !headers.contains(u"ETag") &&
        response.headers.contains(QPair<QByteArray, QByteArray>("Content-Type", "application/json"))) {
      const QByteArray hash = QCryptographicHash::hash(response.body, QCryptographicHash::Sha1).toHex().left(16);
      response.headers.emplaceBack("ETag", '"' + hash + '"');
    }
    response.delay = std::chrono::milliseconds(route.value(u"delayMs").toInt(0));
    response.failure = failureFrom(route.value(u"failure").toString());
    response.times = route.value(u"times").toInt(-1);
    // Without "when" all three parts stay empty. Header and query values have to be JSON strings,
    // because toString() turns a number such as 5 into an empty string.
    RouteCondition condition;
    const QJsonObject when = route.value(u"when").toObject();
    const QJsonObject wantedHeaders = when.value(u"headers").toObject();
    for (auto it = wantedHeaders.begin(); it != wantedHeaders.end(); ++it) {
      condition.headers.emplaceBack(it.key().toUtf8(), it.value().toString().toUtf8());
    }
    condition.body = when.value(u"body").toObject();
    const QJsonObject wantedQuery = when.value(u"query").toObject();
    for (auto it = wantedQuery.begin(); it != wantedQuery.end(); ++it) condition.query.emplaceBack(it.key(), it.value().toString());
    addRoute(route.value(u"method").toString(u"GET"_qs).toUtf8(), route.value(u"path").toString(), response,
             std::move(condition));
  }
}

void FakeBackend::addHandler(const QByteArray& method, const QString& pathPattern, RouteHandler handler) {
  // The ScriptedRoute serves only to match method and path; its empty response is never sent.
  handlers_.emplace_back(ScriptedRoute(method, pathPattern, {}), std::move(handler));
}

void FakeBackend::addAnswerFilter(const QByteArray& method, const QString& pathPattern, AnswerFilter filter) {
  filters_.emplace_back(ScriptedRoute(method, pathPattern, {}), std::move(filter));
}

// Both lists are walked from the back, which is what lets a later entry win: with A and then B
// added for the same path, B is tried first. A matching handler always yields an answer, so routes
// are then skipped. Only routes look at headers, body and query; handlers and filters match on
// method and path alone.
std::optional<ScriptedResponse> FakeBackend::answerOf(const RecordedRequest& request) {
  std::optional<ScriptedResponse> found;
  for (auto handler = handlers_.rbegin(); handler != handlers_.rend() && !found; ++handler) {
    if (handler->first.matches(request.method, request.path)) found = handler->second(request);
  }
  for (auto route = routes_.rbegin(); route != routes_.rend() && !found; ++route) {
    if (route->matches(request.method, request.path, request.headers, request.body, request.query)) found = route->take();
  }
  // Filters change this request's own copy, not the stored route. With nothing found they do not
  // run, so the 404 stays unfiltered.
  if (found) {
    for (auto& [route, filter] : filters_)
      if (route.matches(request.method, request.path)) filter(request, *found);
  }
  return found;
}

ScriptedResponse FakeBackend::answer(const RecordedRequest& request) {
  if (std::optional<ScriptedResponse> found = answerOf(request)) return *found;
  return missingAnswer();
}

// The return value tells Qt whether the request was taken; on false Qt calls missingHandler(),
// which sends the 404. Directly connected slots of requestReceived run before the answer is
// chosen, so a route they add can still serve this very request.
bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  RecordedRequest recorded{methodName(request.method()), request.url().path(), request.query(), request.headers(),
                           request.body()};
  requests_.append(recorded);
  emit requestReceived(recorded);
  // Claiming an upgrade request hands its socket to the WebSocket server.
  if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) return true;

  if (wrapper_) {
    respond(request, socket, wrapper_(recorded, [this, &recorded] { return answer(recorded); }));
    return true;
  }
  const std::optional<ScriptedResponse> found = answerOf(recorded);
  if (found) respond(request, socket, *found);
  return found.has_value();
}

void FakeBackend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  respond(request, socket, missingAnswer());
}

void FakeBackend::respond(const QHttpServerRequest& request, QTcpSocket* socket, const ScriptedResponse& response) {
  using Failure = ScriptedResponse::Failure;
  // No responder is made and nothing is written, yet handleRequest() has claimed the request, so
  // no 404 follows either.
  if (response.failure == Failure::Stall) return;  // the client waits until it gives up

  // The responder can be moved but not copied, while the timer takes a copy of the lambda; the
  // shared pointer makes that possible and keeps the responder alive through the delay. The
  // response is captured by value because the caller's object may be gone by then.
  auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
  auto send = [responder, response, socket = QPointer<QTcpSocket>(socket)] {
    // The QPointer becomes null once the socket is deleted, for instance when the client hangs up
    // during the delay.
    if (!socket) return;
    if (response.failure == Failure::AbruptClose) {
      // abort() drops the connection at once, before any status line, so the client sees it end
      // without an answer.
      socket->abort();
      return;
    }
    responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    for (const auto& [name, value] : response.headers) responder->writeHeader(name, value);
    // Counted from the final body, after the filters, so a filter may change its length freely.
    // Scripted headers should not carry a Content-Length of their own, or it would be sent twice.
    responder->writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder->writeBody(response.body);
  };
  if (response.delay.count() > 0) {
    // With the socket as context object, the timer call is dropped if the socket is destroyed
    // first.
    QTimer::singleShot(response.delay, socket, send);
  } else {
    send();
  }
}

// Takes every pending connection, since more than one may be waiting when the signal arrives. Each
// socket is stored before it is announced, so a listener already finds it in webSockets(); it
// stays there until the back-end is destroyed.
void FakeBackend::acceptWebSockets() {
  while (hasPendingWebSocketConnections()) {
    webSockets_.push_back(nextPendingWebSocketConnection());
    emit webSocketAccepted(webSockets_.back().get());
  }
}

}  // namespace morvik::test

#include "moc_fake_backend.cpp"
