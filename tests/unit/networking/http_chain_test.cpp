// The order of the stages, and what a stage may do with a request.

#include "http_client_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// A stage that notes which of its hooks ran and what language header the request had at that
// moment. With both answers left empty it merely watches; a set one is returned from its hook in
// place of going on.
class RecordingStage : public net::HttpInterceptor {
 public:
  std::optional<net::HttpResponse> answerRequest;
  std::optional<net::HttpResponse> answerFailure;
  QStringList seen;
  // Overwritten by each hook, so it shows the state at the last one.
  QByteArray languageSeen;

  QCoro::Task<std::optional<net::HttpResponse>> onRequest(net::HttpRequest& request) override {
    seen << u"request"_qs;
    languageSeen = request.headers.value("accept-language");
    co_return answerRequest;
  }
  QCoro::Task<> onResponse(const net::HttpRequest& request, net::HttpResponse&) override {
    seen << u"response"_qs;
    languageSeen = request.headers.value("accept-language");
    co_return;
  }
  QCoro::Task<std::optional<net::HttpResponse>> onError(net::RequestException& failure) override {
    seen << u"error"_qs;
    languageSeen = failure.request().headers.value("accept-language");
    co_return answerFailure;
  }
};

TEST_F(HttpClientTest, FrontStageRunsBeforeTheHeaderStagesAndSeesTheAnswerAfterThem) {
  auto front = std::make_shared<RecordingStage>();
  // Index 0 puts the stage ahead of the three that the client is built with, which is why the
  // count below is 4.
  client->insertInterceptor(0, front);
  backend.addJsonRoute("GET", "/v2/languages", 200, "[]");

  runTask(client->get(url("v2/languages")));

  EXPECT_EQ(front->seen, (QStringList{u"request"_qs, u"response"_qs}));
  EXPECT_EQ(front->languageSeen, "de");  // from the answer's request, set after the stage's turn
  EXPECT_EQ(client->interceptorCount(), 4u);
}

TEST_F(HttpClientTest, StageAnswerSkipsTheNetworkAndLaterStages) {
  auto front = std::make_shared<RecordingStage>();
  front->answerRequest = net::HttpResponse{200, {{"content-type", "application/json"}}, "[1]"};
  client->insertInterceptor(0, front);

  const net::HttpResponse response = runTask(client->get(url("v2/languages")));

  EXPECT_EQ(response.data, "[1]");
  // The backend has no route here either: the answer must come from the stage alone.
  EXPECT_TRUE(backend.requests().isEmpty());
  // Had the header stages run and the answer come back through this stage, this would be "de" as
  // in the test above.
  EXPECT_TRUE(front->languageSeen.isEmpty());
}

TEST_F(HttpClientTest, FailureStageMayAnswerInsteadOfTheFailure) {
  auto front = std::make_shared<RecordingStage>();
  front->answerFailure = net::HttpResponse{200, {}, "stored"};
  client->insertInterceptor(0, front);
  backend.addJsonRoute("GET", "/user", 503, "{}");

  EXPECT_EQ(runTask(client->get(url("user"))).data, "stored");
  // The substitute is returned to the caller without a "response" entry: this stage's onResponse
  // is not run on its own answer.
  EXPECT_EQ(front->seen, (QStringList{u"request"_qs, u"error"_qs}));
}

TEST_F(HttpClientTest, RequestUnderWayKeepsTheChainItStartedWith) {
  ScriptedResponse slow;
  slow.delay = std::chrono::milliseconds(100);
  backend.addRoute("GET", "/slow", slow);
  auto late = std::make_shared<RecordingStage>();

  // The coroutine reaches its captures through the lambda object, so the lambda is named and
  // outlives the run.
  auto task = [&]() -> QCoro::Task<> {
    // A QCoro task starts when it is called, not when it is awaited. The request is therefore
    // under way, held open by the 100 ms delay, when the stage is inserted.
    auto underWay = client->get(url("slow"));
    client->insertInterceptor(0, late);
    co_await std::move(underWay);
  };
  runTask(task());

  EXPECT_TRUE(late->seen.isEmpty());
  // The next request takes the changed chain.
  runTask(client->get(url("slow")));
  EXPECT_EQ(late->seen, (QStringList{u"request"_qs, u"response"_qs}));
}

}  // namespace
