// Local-first writes against the offline queue: a write the queue keeps keeps its local change
// (the server gets it later) and reaches its caller as saved for later; one the server refused
// has its change put back and is not queued.

#include "store_fixture.h"
#include "store_records.h"

#include "models/v2_saved_question_put.h"

namespace morvik::test {
namespace {

// Runs writes of the store against three situations: no connection, a refusal by the server, and a
// plain success without a body. The offline cases are a table of small coroutines, each calling
// one store method, and they share one check: one queued request and no withdrawn change. Further
// tests cover a refusal, which must not be queued, a fault during local recording, and answers
// that arrive after the learner has signed out. The queue, the calculator and the account traces
// come from the fixture and are inspected after the call.
struct QueuedWriteCase {
  const char* name;
  std::function<QCoro::Task<>(ApiProvider&)> write;
  bool swallowsFailure;  // the answers: the question screen never waits for the server
};

class StoreQueuedWriteTest : public StoreTest, public ::testing::WithParamInterface<QueuedWriteCase> {};

TEST_P(StoreQueuedWriteTest, AWriteWithoutConnectionIsKeptAndNeverWithdrawn) {
  // Has to be set before the write starts, so that the request finds no server and ends as a
  // connection failure.
  net::setApiEndpoint(u"http://127.0.0.1:9"_qs);  // nothing listens on the discard port
  const QueuedWriteCase& row = GetParam();
  if (row.swallowsFailure) {
    // The caller sees no failure, but the write still has to show up in the queue, which the
    // common check below covers.
    EXPECT_NO_THROW(run(row.write(*store)));
  } else {
    try {
      run(row.write(*store));
      // Reached only if nothing was thrown; it records a failure and lets the test go on to the
      // queue check.
      ADD_FAILURE() << "the write succeeded";
    } catch (const net::RequestException& failure) {
      EXPECT_TRUE(failure.queued());  // the caller shows it as saved for later
    }
  }
  // Holds for both kinds of row: whether or not the caller was told, the write is queued exactly
  // once.
  EXPECT_EQ(run(queue->getQueuedRequests()).size(), 1);
  // A withdraw event would mean that the local change was taken back although the server is still
  // to receive it.
  EXPECT_FALSE(accountTraces->events.contains(u"withdraw"_qs));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, StoreQueuedWriteTest,
    ::testing::Values(QueuedWriteCase{"saved_mark",
                                      [](ApiProvider& store) -> QCoro::Task<> {
                                        // The wrapper awaits the store's own task and drops any
                                        // result, so writes with different result types fit one
                                        // function type. It captures nothing and holds the store
                                        // only by reference, so the store has to live until run
                                        // returns.
                                        co_await store.putV2StudentQuestionSave(
                                            100, V2SavedQuestionPut::fromJsonText(
                                                     R"({"saved_at":"2026-12-01T10:00:00.000Z"})"));
                                      },
                                      false},
                      QueuedWriteCase{"topic_flag",
                                      [](ApiProvider& store) -> QCoro::Task<> {
                                        co_await store.putV2StudentNotificationTopicSubscription(u"chat"_qs);
                                      },
                                      false},
                      QueuedWriteCase{"drive_deletion",
                                      [](ApiProvider& store) -> QCoro::Task<> {
                                        co_await store.deleteV2StudentLogbookEntry(u"drive-1"_qs);
                                      },
                                      false},
                      QueuedWriteCase{"answer_post",
                                      [](ApiProvider& store) -> QCoro::Task<> {
                                        // The one row that swallows its failure, so it takes the
                                        // branch that expects no exception.
                                        co_await store.postV2StudentQuestionAnswers(V2QuestionAnswersPost::fromJsonText(
                                            R"({"answers":[{"question_id":100}]})"));
                                      },
                                      true}),
    [](const ::testing::TestParamInfo<QueuedWriteCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ARefusedLocalFirstWriteIsNotQueuedAndItsFailureIsOne) {
  // Here the server does answer. A 422 is a decision about the request, so sending it again later
  // would not help, and the write must stay out of the queue.
  answer("PUT", u"/v2/student/notification-topic/chat/subscription"_qs, "{}", 422);
  try {
    run(store->putV2StudentNotificationTopicSubscription(u"chat"_qs));
    ADD_FAILURE() << "the write succeeded";
  } catch (const net::RequestException& failure) {
    // The flag is what callers use to tell "saved for later" from "refused"; the status is only
    // there because an answer came.
    EXPECT_FALSE(failure.queued());
    EXPECT_EQ(failure.statusCode(), 422);
  }
  EXPECT_TRUE(run(queue->getQueuedRequests()).isEmpty());
}

TEST_F(StoreTest, FaultsWhileRecordingAnswersReachTheCaller) {
  // Makes the fake calculator fail while the answers are recorded. The same call swallows a
  // missing connection, but this local fault must come through as std::range_error.
  calculator->answersOutOfRange = true;
  const V2QuestionAnswersPost body = V2QuestionAnswersPost::fromJsonText(R"({"answers":[{"question_id":100}]})");
  EXPECT_THROW(run(store->postV2StudentQuestionAnswers(body)), std::range_error);
}

}  // namespace
}  // namespace morvik::test

namespace morvik::test {
namespace {

TEST_F(StoreTest, AnswersOfTheSignedOutLearnerStoreNothing) {
  ScriptedResponse slow;
  // Both schemes are given, so a late answer that was wrongly stored would leave visible traces in
  // the store and in local storage.
  slow.body = text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", "#00AA00")}}}}));
  slow.headers = {{"content-type", "application/json"}};
  // Long enough for the reset to finish while both requests are still open.
  slow.delay = std::chrono::milliseconds(300);
  backend.addRoute("GET", u"/v2/student"_qs, slow);
  // The copy takes over the headers and the delay, so both answers arrive late.
  ScriptedResponse slowEducation = slow;
  slowEducation.body = "{}";
  backend.addRoute("GET", u"/v2/student/education"_qs, slowEducation);

  // The tasks start when they are called and not when they are awaited, so both requests are under
  // way before the reset.
  QCoro::Task<V2Student> load = store->getV2Student();
  QCoro::Task<V2StudentEducation> education = store->getV2StudentEducation();
  run(store->resetLearnerState());
  // Taken after the reset, so that only notifications caused by the late answers are counted.
  const int afterReset = notifications;
  EXPECT_EQ(run(std::move(load)).id, u"s1"_qs);  // the caller still gets its answer
  run(std::move(education));

  EXPECT_FALSE(store->student());
  EXPECT_FALSE(store->studentEducation());
  // The late education answer must not end the loading state that holds after the reset.
  EXPECT_TRUE(store->educationLoading());
  EXPECT_FALSE(store->whiteLabelLightColorScheme());
  // The scheme would otherwise be kept on disk and colour the app for whoever comes next.
  EXPECT_EQ(run(storage::LocalStorage::whitelabelColorSchemeLight().value()), std::nullopt);
  EXPECT_LE(notifications - afterReset, 2);  // at most the layer's "an answer arrived"
}

}  // namespace
}  // namespace morvik::test

namespace morvik::test {
namespace {

TEST_F(StoreTest, WriteWithoutResultTypeSucceedsOnAnEmptyAnswer) {
  ScriptedResponse empty;
  // 204 carries no body at all, so there is no JSON to parse; a write without a result type must
  // take that as success.
  empty.status = 204;
  backend.addRoute("PUT", u"/v2/student/question/100/save"_qs, empty);
  backend.addRoute("DELETE", u"/v2/student/question/100/save"_qs, empty);
  EXPECT_NO_THROW(run(store->putV2StudentQuestionSave(
      100, V2SavedQuestionPut::fromJsonText(R"({"saved_at":"2026-12-01T10:00:00.000Z"})"))));
  EXPECT_NO_THROW(run(store->deleteV2StudentQuestionSave(100)));
  // A success that was mistaken for a failure would show here as a withdrawn local change.
  EXPECT_FALSE(accountTraces->events.contains(u"withdraw"_qs));
}

}  // namespace
}  // namespace morvik::test
