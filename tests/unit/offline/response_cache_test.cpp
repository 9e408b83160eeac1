// The response cache as the first stage of the client: a fallback for a back-end out of reach.

#include "offline_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

const QByteArray studentJson = R"({"id":"s1"})";

// The tests share one pattern: fetch while the back-end answers, take the route offline, fetch
// again. The second fetch either returns the stored body or fails with connectionError, which
// shows whether an entry was kept.
class ResponseCacheTest : public OfflineTest {
 protected:
  // Every test starts with a storable student answer; adding the same route again replaces it.
  void SetUp() override {
    OfflineTest::SetUp();
    backend.addRoute("GET", "/v2/student", cacheable(studentJson));
  }

  // The default etag is what makes the answer worth storing. The content type is appended to
  // whichever headers are passed, so a test that replaces them still sends JSON.
  static ScriptedResponse cacheable(QByteArray body, HeaderList headers = {{"etag", "\"v1\""}}) {
    ScriptedResponse response;
    response.headers = std::move(headers);
    response.headers.append(qMakePair(QByteArray("content-type"), QByteArray("application/json")));
    response.body = std::move(body);
    return response;
  }

  QByteArray getStudent() { return runTask(client->get(url("v2/student"))).data; }
};

TEST_F(ResponseCacheTest, ServerAnswersWhileReachableAndTheStoredAnswerWhenNot) {
  EXPECT_EQ(getStudent(), studentJson);
  backend.addRoute("GET", "/v2/student", cacheable(R"({"id":"s2"})"));
  EXPECT_EQ(getStudent(), R"({"id":"s2"})");
  // Two requests for two reads: a stored answer does not spare the call while the server can be
  // reached.
  EXPECT_EQ(requestsTo("/v2/student").size(), 2);
  // The second request is not conditional either, so the server sends a full body and not just a
  // confirmation of the stored one.
  EXPECT_FALSE(requestsTo("/v2/student").back().hasHeader("if-none-match"));

  goOffline("GET", "/v2/student");
  // Six days is still inside the seven-day limit, and the body expected is the later one, since
  // the second answer replaced the first.
  now = now.addDays(6);
  const net::HttpResponse answer = runTask(client->get(url("v2/student")));
  EXPECT_EQ(answer.statusCode, 200);
  EXPECT_EQ(answer.data, R"({"id":"s2"})");
}

TEST_F(ResponseCacheTest, AnAnswerThatArrivesAfterTheCacheWasEmptiedIsNotKept) {
  ScriptedResponse slow = cacheable(studentJson);
  // The delay keeps the answer on its way while the cache is being emptied.
  slow.delay = std::chrono::milliseconds(200);
  backend.addRoute("GET", "/v2/student", slow);
  auto signedOutMeanwhile = [this]() -> QCoro::Task<> {
    // Started but not yet awaited, so the clearing falls between the request and its answer.
    auto reading = client->get(url("v2/student"));
    co_await cache->clearAll();
    co_await std::move(reading);
  };
  // The lambda is held in a named variable because its coroutine uses the captured `this` after
  // suspending; the closure has to live until runTask returns.
  runTask(signedOutMeanwhile());
  goOffline("GET", "/v2/student");
  EXPECT_EQ(failureOf(client->get(url("v2/student"))).kind(), net::RequestFailureKind::connectionError);
  // The failed read shows that nothing is served; this shows that no file was left on disk either.
  EXPECT_TRUE(QDir(dir.path() + "/http_cache/anonymous").entryList(QDir::Files).isEmpty());
}

TEST_F(ResponseCacheTest, EntryOlderThanSevenDaysIsNotServed) {
  getStudent();
  goOffline("GET", "/v2/student");
  // The entry was saved on day 0 and dropped from day 7, so on day 8 an unreachable server is
  // reported as such.
  now = now.addDays(8);
  EXPECT_EQ(failureOf(client->get(url("v2/student"))).kind(), net::RequestFailureKind::connectionError);

  // Nor after a restart: the new store sweeps it away.
  net::ResponseCacheStore reopened(dir.path() + "/http_cache", clock());
  runTask(reopened.swept());
  EXPECT_TRUE(QDir(dir.path() + "/http_cache/anonymous").entryList(QDir::Files).isEmpty());
}

TEST_F(ResponseCacheTest, AnotherLanguageOrAccountFindsNothing) {
  storedToken = "learner-a";
  getStudent();
  goOffline("GET", "/v2/student");

  // Only the language differs from the stored request here; the account is unchanged.
  language->code = "hr";
  EXPECT_EQ(failureOf(client->get(url("v2/student"))).kind(), net::RequestFailureKind::connectionError);
  // Back to the language of the stored answer, so that from here on the account alone makes the
  // difference.
  language->code = "de";
  storedToken = "learner-b";
  EXPECT_EQ(failureOf(client->get(url("v2/student"))).kind(), net::RequestFailureKind::connectionError);
  // Without a token the reader is anonymous and must not see a learner's answer.
  storedToken.reset();
  EXPECT_EQ(failureOf(client->get(url("v2/student"))).kind(), net::RequestFailureKind::connectionError);
  // With both restored the answer is found again, so the misses above neither removed nor replaced
  // it.
  storedToken = "learner-a";
  EXPECT_EQ(getStudent(), studentJson);
}

TEST_F(ResponseCacheTest, ErrorStatusesAlwaysReachTheCaller) {
  // Puts a usable answer in the cache first; without it the loop would not show that an error
  // status is preferred to the fallback.
  getStudent();
  for (const int status : {401, 403, 404, 500}) {
    backend.addJsonRoute("GET", "/v2/student", status, R"({"error":true})");
    const net::RequestException failure = failureOf(client->get(url("v2/student")));
    EXPECT_EQ(failure.kind(), net::RequestFailureKind::badResponse);
    EXPECT_EQ(failure.statusCode(), status);
  }
}

TEST_F(ResponseCacheTest, WritesAndPrivatePathsAreNeverStored) {
  // The answers carry an etag just like the storable GET, so the method is the only thing that can
  // keep them out.
  for (const QByteArray method : {"POST", "PUT", "PATCH", "DELETE"}) {
    backend.addRoute(method, "/v2/student", cacheable(studentJson));
    runTask(client->request(net::HttpRequest(method, url("v2/student"))));
    goOffline(method, "/v2/student");
    EXPECT_EQ(failureOf(client->request(net::HttpRequest(method, url("v2/student")))).kind(),
              net::RequestFailureKind::connectionError)
        << method.constData();
  }
  // These are GET requests with an etag, so here the path alone decides. mid(1) drops the leading
  // slash, because url() is given paths without one while the routes have it.
  for (const QString path : {"/v2/exam-computer", "/employee/students"}) {
    backend.addRoute("GET", path, cacheable(R"({"password":"secret"})"));
    runTask(client->get(url(path.mid(1))));
    goOffline("GET", path);
    EXPECT_EQ(failureOf(client->get(url(path.mid(1)))).kind(), net::RequestFailureKind::connectionError)
        << path.toStdString();
  }
  EXPECT_TRUE(QDir(dir.path() + "/http_cache/anonymous").entryList(QDir::Files).isEmpty());
}

TEST_F(ResponseCacheTest, AnswersWithoutValidatorsOrMarkedNoStoreAreNotKept) {
  backend.addJsonRoute("GET", "/v2/languages", 200, "[]");
  // This answer has a validator, so no-store has to win over the etag. The languages route above
  // covers the other reason.
  backend.addRoute("GET", "/app/settings", cacheable("{}", {{"etag", "\"1\""}, {"cache-control", "no-store"}}));
  runTask(client->get(url("v2/languages")));
  runTask(client->get(url("app/settings")));
  goOffline("GET", "/v2/languages");
  goOffline("GET", "/app/settings");
  EXPECT_EQ(failureOf(client->get(url("v2/languages"))).kind(), net::RequestFailureKind::connectionError);
  EXPECT_EQ(failureOf(client->get(url("app/settings"))).kind(), net::RequestFailureKind::connectionError);
}

}  // namespace
