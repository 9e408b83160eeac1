// How requests fail: the kinds callers receive, and what comes with them.

#include "http_client_fixture.h"

#include <QTcpServer>

using namespace morvik;
using namespace morvik::test;
using Kind = net::RequestFailureKind;

namespace {

TEST_F(HttpClientTest, ErrorStatusIsBadResponseWithItsDecodedBody) {
  backend.addJsonRoute("GET", "/v2/student", 404, R"({"message":"not found"})");

  const net::RequestException failure = failureOf(client->get(url("v2/student")));

  EXPECT_EQ(failure.kind(), Kind::badResponse);
  EXPECT_EQ(failure.statusCode(), 404);
  // Asserted, because the next line dereferences it.
  ASSERT_TRUE(failure.response());
  EXPECT_EQ(failure.response()->decodedBody(), net::Json({{"message", "not found"}}));
  EXPECT_EQ(failure.request().url, url("v2/student"));
  // The caller set no header, so this shows that the failure carries the request as the stages
  // completed it.
  EXPECT_EQ(failure.request().headers.value("accept-language"), "de");
}

TEST_F(HttpClientTest, NoContentIsASuccessWithoutBody) {
  ScriptedResponse noContent;
  noContent.status = 204;
  backend.addRoute("DELETE", "/v2/student/fcm-token", noContent);

  const net::HttpResponse response = runTask(client->deleteRequest(url("v2/student/fcm-token"), net::Json{{"t", 1}}));

  EXPECT_EQ(response.statusCode, 204);
  EXPECT_TRUE(response.data.isEmpty());
  // The body of a DELETE is sent as well, as compact JSON.
  EXPECT_EQ(lastRequest().body, R"({"t":1})");
}

TEST_F(HttpClientTest, RefusedConnectionIsConnectionError) {
  // Listening briefly yields a port that nothing serves once it is closed, so the connection is
  // refused. The port must be read before close(), after which serverPort() is 0.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QUrl target(QStringLiteral("http://127.0.0.1:%1/user").arg(closed.serverPort()));
  closed.close();

  const net::RequestException failure = failureOf(client->get(target));

  EXPECT_EQ(failure.kind(), Kind::connectionError);
  EXPECT_FALSE(failure.response());
  // There was no answer, but the network error is kept and tells a refusal from other connection
  // errors.
  ASSERT_TRUE(failure.error());
  EXPECT_EQ(failure.error()->code, QNetworkReply::ConnectionRefusedError);
}

TEST_F(HttpClientTest, ConnectionCutMidwayIsConnectionError) {
  ScriptedResponse cut;
  // The server accepts the request and then drops the connection; callers get the same kind as for
  // a refused one.
  cut.failure = ScriptedResponse::Failure::AbruptClose;
  backend.addRoute("GET", "/user", cut);
  EXPECT_EQ(failureOf(client->get(url("user"))).kind(), Kind::connectionError);
}

TEST_F(HttpClientTest, StalledServerEndsInReceiveTimeout) {
  ScriptedResponse stall;
  stall.failure = ScriptedResponse::Failure::Stall;
  backend.addRoute("POST", "/v2/student/answers", stall);
  // Set before the build so that the new client gets it. The fixture's client was built in SetUp()
  // with 10 seconds, which would make this test slow.
  setup.timeouts.transfer = std::chrono::milliseconds(400);
  const std::unique_ptr<net::HttpClient> impatient = net::buildHttpClient(setup);

  const net::RequestException failure =
      failureOf(impatient->post(url("v2/student/answers"), net::Json::array({net::Json{{"id", 1}}})));

  // Reported as a receive timeout although the request is a POST with a body.
  EXPECT_EQ(failure.kind(), Kind::receiveTimeout);
  EXPECT_FALSE(failure.response());
}

TEST_F(HttpClientTest, AnAnswerLargerThanTheLimitIsAbortedAndFails) {
  ScriptedResponse large;
  large.body = QByteArray(64 * 1024, 'x');
  backend.addRoute("GET", "/v2/student/learning-resources", large);
  // The body has 65536 bytes against a limit of 16384, the number that the message must name.
  setup.timeouts.maxResponseBytes = 16 * 1024;
  const std::unique_ptr<net::HttpClient> sparing = net::buildHttpClient(setup);

  const net::RequestException failure = failureOf(sparing->get(url("v2/student/learning-resources")));
  EXPECT_EQ(failure.kind(), Kind::unknown);
  // The part received before the abort is not handed on as a response.
  EXPECT_FALSE(failure.response());
  EXPECT_TRUE(QString::fromUtf8(failure.what()).contains(u"larger than 16384 bytes"_qs)) << failure.what();
}

TEST_F(HttpClientTest, ConnectionNotMadeInTimeIsConnectionTimeout) {
  backend.addJsonRoute("GET", "/user", 200, "{}");
  // Zero is a limit that has already run out, not the absence of one. The route exists, so nothing
  // but the limit can make the request fail.
  setup.timeouts.connect = std::chrono::milliseconds(0);
  const std::unique_ptr<net::HttpClient> impatient = net::buildHttpClient(setup);

  EXPECT_EQ(failureOf(impatient->get(url("user"))).kind(), Kind::connectionTimeout);
}

TEST_F(HttpClientTest, SlowAnswerThatKeepsComingIsNoTimeout) {
  ScriptedResponse slow;
  // 250 ms is far below the fixture's transfer limit of 10 seconds, so a late answer still arrives
  // whole.
  slow.delay = std::chrono::milliseconds(250);
  slow.body = "late";
  backend.addRoute("GET", "/slow", slow);
  EXPECT_EQ(runTask(client->get(url("slow"))).data, "late");
}

TEST_F(HttpClientTest, FailureMessageNamesNoQueryOrCredential) {
  // The backend is the API's own origin, so the token really travels with this request and could
  // leak into the message.
  storedToken = u"secret-token"_qs;
  backend.addJsonRoute("GET", "/v2/exam-computer", 500, "{}");

  const net::RequestException failure = failureOf(client->get(url("v2/exam-computer"), net::Json{{"token", "tk-9"}}));

  const std::string message = failure.what();
  // The message keeps what helps to find the cause, the kind and the status, while the value
  // passed in the query and the stored token must not appear in it.
  EXPECT_NE(message.find("badResponse"), std::string::npos);
  EXPECT_NE(message.find("500"), std::string::npos);
  EXPECT_EQ(message.find("tk-9"), std::string::npos);
  EXPECT_EQ(message.find("secret-token"), std::string::npos);
}

}  // namespace
