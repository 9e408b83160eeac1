#pragma once
// The stand-in for the maker's back-end in tests and in scripts/run: an HTTP server on
// 127.0.0.1 that answers scripted routes, records every request, and accepts WebSocket
// connections on any path. It never listens on anything but loopback.

#include "scripted_route.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace morvik::test {

struct RecordedRequest {
  QByteArray method;
  QString path;
  QUrlQuery query;
  HeaderList headers;
  QByteArray body;

  // The first header of that name (case-insensitive), or an empty array.
  QByteArray header(const QByteArray& name) const;
  bool hasHeader(const QByteArray& name) const;
};

class FakeBackend : public QAbstractHttpServer {
  Q_OBJECT

 public:
  explicit FakeBackend(QObject* parent = nullptr);
  ~FakeBackend() override;

  // Listens on 127.0.0.1 (port 0 picks a free one); returns the port, or 0 on failure.
  quint16 start(quint16 port = 0);
  // "http://127.0.0.1:<port>/"
  QUrl baseUrl() const;

  // A later route wins over an earlier one that matches the same request.
  void addRoute(const QByteArray& method, const QString& pathPattern, ScriptedResponse response,
                RouteCondition condition = {});
  void addJsonRoute(const QByteArray& method, const QString& pathPattern, int status, const QByteArray& json);
  // Reads routes from a JSON file: {"routes": [{"method", "path", "status", "headers": {…},
  // "body": <JSON value or text> | "bodyFile": "<file beside the routes file>", "delayMs",
  // "failure": "abrupt-close" | "stall", "times", "when": {"headers": {…}, "query": {…}, "body": {…}}}]}.
  // The date-times of JSON bodies move from the story's day to the back-end's (fixture_dates.h).
  // Throws std::runtime_error on a bad file.
  void loadFixtures(const QString& routesFile);
  // An answer made from the request; handlers win over scripted routes, a later one over an earlier.
  using RouteHandler = std::function<ScriptedResponse(const RecordedRequest&)>;
  void addHandler(const QByteArray& method, const QString& pathPattern, RouteHandler handler);
  // Changes every answer to matching requests, from a handler or a route, in the order added.
  using AnswerFilter = std::function<void(const RecordedRequest&, ScriptedResponse&)>;
  void addAnswerFilter(const QByteArray& method, const QString& pathPattern, AnswerFilter filter);
  // What the back-end answers the request (404 when nothing matches), without recording it.
  ScriptedResponse answer(const RecordedRequest& request);

  const QList<RecordedRequest>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }
  // WebSocket connections accepted so far; the back-end owns them.
  const std::vector<std::unique_ptr<QWebSocket>>& webSockets() const { return webSockets_; }

 signals:
  void requestReceived(const morvik::test::RecordedRequest& request);
  void webSocketAccepted(QWebSocket* socket);

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  void respond(const QHttpServerRequest& request, QTcpSocket* socket, const ScriptedResponse& response);
  std::optional<ScriptedResponse> answerOf(const RecordedRequest& request);
  void acceptWebSockets();

  quint16 port_ = 0;
  std::vector<ScriptedRoute> routes_;
  std::vector<std::pair<ScriptedRoute, RouteHandler>> handlers_;
  std::vector<std::pair<ScriptedRoute, AnswerFilter>> filters_;
  QList<RecordedRequest> requests_;
  std::vector<std::unique_ptr<QWebSocket>> webSockets_;
};

}  // namespace morvik::test
