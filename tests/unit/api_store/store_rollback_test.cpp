// Local-first writes against the offline queue: a change the store puts back leaves no queued
// copy behind, so what the learner sees is what the server will get.

#include "store_fixture.h"
#include "store_records.h"

#include "models/v2_saved_question_put.h"

namespace morvik::test {
namespace {

struct RollbackCase {
  const char* name;
  std::function<QCoro::Task<>(ApiProvider&)> write;
  bool keepsLocalChange;  // then the write stays queued for the replay
};

class StoreRollbackTest : public StoreTest, public ::testing::WithParamInterface<RollbackCase> {};

TEST_P(StoreRollbackTest, QueuedCopyGoesExactlyWhenTheChangeIsPutBack) {
  net::setApiEndpoint(u"http://127.0.0.1:9"_qs);  // nothing listens on the discard port
  const RollbackCase& row = GetParam();
  if (row.keepsLocalChange) {
    EXPECT_NO_THROW(run(row.write(*store)));
  } else {
    EXPECT_THROW(run(row.write(*store)), net::RequestException);  // the caller still fails at once
  }
  const QList<net::QueuedRequest> queued = run(queue->getQueuedRequests());
  EXPECT_EQ(queued.size(), row.keepsLocalChange ? 1 : 0);
  EXPECT_EQ(accountTraces->events.contains(u"withdraw"_qs), !row.keepsLocalChange);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, StoreRollbackTest,
    ::testing::Values(RollbackCase{"saved_mark",
                                   [](ApiProvider& store) -> QCoro::Task<> {
                                     co_await store.putV2StudentQuestionSave(
                                         100, V2SavedQuestionPut::fromJsonText(
                                                  R"({"saved_at":"2026-12-01T10:00:00.000Z"})"));
                                   },
                                   false},
                      RollbackCase{"topic_flag",
                                   [](ApiProvider& store) -> QCoro::Task<> {
                                     co_await store.putV2StudentNotificationTopicSubscription(u"chat"_qs);
                                   },
                                   false},
                      RollbackCase{"drive_deletion",
                                   [](ApiProvider& store) -> QCoro::Task<> {
                                     co_await store.deleteV2StudentLogbookEntry(u"drive-1"_qs);
                                   },
                                   false},
                      RollbackCase{"answer_post",
                                   [](ApiProvider& store) -> QCoro::Task<> {
                                     co_await store.postV2StudentQuestionAnswers(
                                         V2QuestionAnswersPost::fromJsonText(R"({"answers":[{"question_id":100}]})"));
                                   },
                                   true}),
    [](const ::testing::TestParamInfo<RollbackCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, FaultsWhileRecordingAnswersReachTheCaller) {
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
  slow.body = text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", "#00AA00")}}}}));
  slow.headers = {{"content-type", "application/json"}};
  slow.delay = std::chrono::milliseconds(300);
  backend.addRoute("GET", u"/v2/student"_qs, slow);
  ScriptedResponse slowEducation = slow;
  slowEducation.body = "{}";
  backend.addRoute("GET", u"/v2/student/education"_qs, slowEducation);

  QCoro::Task<V2Student> load = store->getV2Student();
  QCoro::Task<V2StudentEducation> education = store->getV2StudentEducation();
  run(store->resetLearnerState());
  const int afterReset = notifications;
  EXPECT_EQ(run(std::move(load)).id, u"s1"_qs);  // the caller still gets its answer
  run(std::move(education));

  EXPECT_FALSE(store->student());
  EXPECT_FALSE(store->studentEducation());
  EXPECT_TRUE(store->educationLoading());
  EXPECT_FALSE(store->whiteLabelLightColorScheme());
  EXPECT_EQ(run(storage::LocalStorage::whitelabelColorSchemeLight().value()), std::nullopt);
  EXPECT_LE(notifications - afterReset, 2);  // at most the layer's "an answer arrived"
}

}  // namespace
}  // namespace morvik::test

namespace morvik::test {
namespace {

TEST_F(StoreTest, WriteWithoutResultTypeSucceedsOnAnEmptyAnswer) {
  ScriptedResponse empty;
  empty.status = 204;
  backend.addRoute("PUT", u"/v2/student/question/100/save"_qs, empty);
  backend.addRoute("DELETE", u"/v2/student/question/100/save"_qs, empty);
  EXPECT_NO_THROW(run(store->putV2StudentQuestionSave(
      100, V2SavedQuestionPut::fromJsonText(R"({"saved_at":"2026-12-01T10:00:00.000Z"})"))));
  EXPECT_NO_THROW(run(store->deleteV2StudentQuestionSave(100)));
  EXPECT_FALSE(accountTraces->events.contains(u"withdraw"_qs));
}

}  // namespace
}  // namespace morvik::test
