/*
 * Drives a scripted HTTP and WebSocket server with real Qt clients and checks what arrives at both
 * ends. Each test gets its own started backend, scripts routes on it, sends requests through
 * fetch() and runTask(), and compares the finished Answer. A route has to be in place before the
 * request meant for it, and recorded requests are read once the answer is back.
 */
#include "fake_backend.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QWebSocket>

#include <QSignalSpy>

using namespace morvik::test;
using namespace std::chrono_literals;

namespace {

// Plain values copied out of the reply, since fetch() deletes the QNetworkReply when it ends.
// Without an HTTP status the attribute is invalid and toInt() makes status 0.
struct Answer {
  QNetworkReply::NetworkError error;
  int status;
  QByteArray body;
};

// Request, verb and body are taken by value so that the coroutine holds its own copies while
// suspended. The manager is held by reference and must outlive the task.
QCoro::Task<Answer> fetch(QNetworkAccessManager& network, QNetworkRequest request, QByteArray verb = "GET",
                          QByteArray body = {}) {
  std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb, body));
  co_await reply.get();
  co_return Answer{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                   reply->readAll()};
}

class FakeBackendTest : public ::testing::Test {
 protected:
  // A failed start is fatal here, so the test body does not run against a server without a port.
  void SetUp() override { ASSERT_NE(backend.start(), 0); }
  QNetworkRequest request(const QString& path) { return QNetworkRequest(backend.baseUrl().resolved(QUrl(path))); }

  // Declared before the manager, so the client side is destroyed first and the server last.
  FakeBackend backend;
  QNetworkAccessManager network;
};

TEST_F(FakeBackendTest, AnswersScriptedRouteAndRecordsTheRequest) {
  backend.addJsonRoute("POST", "/v2/student/*", 201, R"({"id":7})");
  QNetworkRequest post = request("v2/student/abc?lang=de");
  post.setRawHeader("Authorization", "AuthToken secret");
  post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");

  const Answer answer = runTask(fetch(network, post, "POST", R"({"name":"Anna"})"));

  EXPECT_EQ(answer.status, 201);
  EXPECT_EQ(answer.body, R"({"id":7})");
  ASSERT_EQ(backend.requests().size(), 1);
  const RecordedRequest& seen = backend.requests().front();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/v2/student/abc");
  EXPECT_EQ(seen.query.queryItemValue("lang"), "de");
  // Set as "Authorization" and looked up in lower case, because HTTP header names ignore case.
  EXPECT_EQ(seen.header("authorization"), "AuthToken secret");
  EXPECT_EQ(seen.body, R"({"name":"Anna"})");
}

TEST_F(FakeBackendTest, UnscriptedPathIs404AndWildcardsKeepToOneSegment) {
  backend.addJsonRoute("GET", "/v2/student/*", 200, "{}");
  EXPECT_EQ(runTask(fetch(network, request("v2/student/1/goal"))).status, 404);
  EXPECT_EQ(runTask(fetch(network, request("v2/student/1"))).status, 200);
  // The method is part of the match: the path fits the GET route, yet DELETE finds none.
  EXPECT_EQ(runTask(fetch(network, request("v2/student/1"), "DELETE")).status, 404);
}

TEST_F(FakeBackendTest, LaterRoutesWinAndLimitedRoutesRunOut) {
  backend.addJsonRoute("GET", "/user", 200, R"({"n":1})");
  ScriptedResponse failOnce;
  failOnce.status = 503;
  // The later route answers one request with 503 and is then used up, so the second request falls
  // through to the older 200 route.
  failOnce.times = 1;
  backend.addRoute("GET", "/user", failOnce);

  EXPECT_EQ(runTask(fetch(network, request("user"))).status, 503);
  EXPECT_EQ(runTask(fetch(network, request("user"))).status, 200);
}

TEST_F(FakeBackendTest, DelayedAbruptAndStalledAnswers) {
  ScriptedResponse slow;
  slow.delay = 200ms;
  slow.body = "late";
  backend.addRoute("GET", "/slow", slow);
  ScriptedResponse cut;
  cut.failure = ScriptedResponse::Failure::AbruptClose;
  backend.addRoute("GET", "/cut", cut);
  ScriptedResponse stall;
  stall.failure = ScriptedResponse::Failure::Stall;
  backend.addRoute("GET", "/stall", stall);

  EXPECT_EQ(runTask(fetch(network, request("slow"))).body, "late");
  EXPECT_NE(runTask(fetch(network, request("cut"))).error, QNetworkReply::NoError);

  QNetworkRequest stalled = request("stall");
  // A stalled route sends no answer, so the client has to give up itself. Qt reports its transfer
  // timeout as a cancelled operation.
  stalled.setTransferTimeout(300);
  EXPECT_EQ(runTask(fetch(network, stalled)).error, QNetworkReply::OperationCanceledError);
}

TEST_F(FakeBackendTest, LoadsFixtureFilesWithBodyFiles) {
  QTemporaryDir dir;
  QFile body(dir.filePath("school.json"));
  ASSERT_TRUE(body.open(QIODevice::WriteOnly));
  body.write(R"({"name":"Fahrschule"})");
  // Closing flushes the text to disk before loadFixtures() reads it.
  body.close();
  QFile routes(dir.filePath("routes.json"));
  ASSERT_TRUE(routes.open(QIODevice::WriteOnly));
  // "bodyFile" is a bare name, found in the folder of the routes file. The first route leaves out
  // the status, the second gives its body inline.
  routes.write(R"({"routes":[{"method":"GET","path":"/school","bodyFile":"school.json"},
                             {"method":"PUT","path":"/echo","status":202,"body":"ok"}]})");
  routes.close();

  backend.loadFixtures(routes.fileName());

  EXPECT_EQ(runTask(fetch(network, request("school"))).body, R"({"name":"Fahrschule"})");
  EXPECT_EQ(runTask(fetch(network, request("echo"), "PUT")).status, 202);
  EXPECT_THROW(backend.loadFixtures(dir.filePath("missing.json")), std::runtime_error);
}

TEST_F(FakeBackendTest, AcceptsWebSocketsOnTheSamePort) {
  // Both spies are created before the action that triggers their signal, so a quick signal is not
  // missed. wait() also runs the event loop that client and server share.
  QSignalSpy accepted(&backend, &FakeBackend::webSocketAccepted);
  QWebSocket client;
  QUrl url = backend.baseUrl().resolved(QUrl("ws/exam-computer"));
  url.setScheme("ws");
  client.open(url);
  ASSERT_TRUE(accepted.wait(5000));
  QWebSocket* server = backend.webSockets().front().get();
  QSignalSpy received(&client, &QWebSocket::textMessageReceived);
  server->sendTextMessage(R"({"type":"ping","payload":null})");
  ASSERT_TRUE(received.wait(5000));
  EXPECT_EQ(received.front().front().toString(), R"({"type":"ping","payload":null})");
}

}  // namespace
