// Catalogues, progress, saved questions and answers, kept in step with the learning engine.

#include "store_fixture.h"
#include "store_records.h"

#include "models/v2_question_answer.h"
#include "models/v2_question_catalog_version.h"
#include "request_exception.h"

#include <QUrlQuery>

#include <algorithm>

namespace morvik::test {
namespace {

// Flags of every version of every catalogue, e.g. "1:10+,11-;2:20+".
QString versionFlags(const ApiProvider& store) {
  // Catalogues and versions keep the store's order, so comparing the text checks the order too.
  QStringList catalogs;
  for (const V2QuestionCatalog& catalog : store.questionCatalogs()) {
    QStringList versions;
    for (const V2QuestionCatalogVersion& version : catalog.versions)
      versions << QString::number(version.id) + (version.selected ? u'+' : u'-');
    catalogs << QString::number(catalog.id) + u':' + versions.join(u',');
  }
  return catalogs.join(u';');
}

struct VersionCase {
  const char* name;
  qint64 version;
  int status;
  // Flags at the first notification, before the answer counts; the next field holds them once the
  // operation has ended.
  const char* shownAtOnce;
  const char* after;
};

// Version 99 matches neither 10 nor 11, so catalogue 1 first shows no selection while catalogue 2
// keeps its own. A successful answer holds catalogue 1 alone and replaces the whole set, so
// catalogue 2 disappears. After a failure the chosen flags stay and are not put back.
const VersionCase kVersionCases[] = {
    {"OtherVersion", 11, 200, "1:10-,11+;2:20+,21-", "1:10-,11+"},
    {"UnknownVersionSelectsNone", 99, 200, "1:10-,11-;2:20+,21-", "1:10-,11+"},
    {"FailureKeepsTheChoice", 11, 500, "1:10-,11+;2:20+,21-", "1:10-,11+;2:20+,21-"},
};

class CatalogueVersion : public StoreTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(CatalogueVersion, FlagsFirstThenTheAnswer) {
  const VersionCase& c = GetParam();
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10, 11}), catalogJson(2, {20, 21})}));
  run(store->getV2StudentQuestionCatalogs());
  // The prepared answer selects version 11 whatever was asked for, which is why the case with 99
  // also ends with "1:10-,11+".
  ordered_json answered = catalogJson(1, {10, 11}, {100});
  answered["versions"][0]["selected"] = false;
  answered["versions"][1]["selected"] = true;
  answer("PATCH", u"/v2/student/question/1/catalog"_qs, c.status == 200 ? textList({answered}) : "{}", c.status);
  QStringList seen;
  QObject::connect(store.get(), &ApiProviderBase::changed, [&] { seen << versionFlags(*store); });

  auto operation = store->patchV2StudentQuestionCatalog(1, c.version);
  if (c.status == 200)
    EXPECT_EQ(run(std::move(operation))->size(), 1u);
  else
    EXPECT_THROW(run(std::move(operation)), net::RequestException);

  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen.front(), QString::fromLatin1(c.shownAtOnce));
  EXPECT_EQ(versionFlags(*store), QString::fromLatin1(c.after));
  // The catalogue's id travels in the path, the version's id in the query.
  const RecordedRequest& request = backend.requests().back();
  EXPECT_EQ(request.query.queryItemValue(u"questionCatalogVersionID"_qs), QString::number(c.version));
  if (c.status == 200) {
    EXPECT_EQ(calculator->allQuestions().size(), 1u);
    // The one recomputation belongs to the change of version; the first load of the catalogues
    // must not add another.
    EXPECT_EQ(calculator->recomputations, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Store, CatalogueVersion, ::testing::ValuesIn(kVersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ProgressRecomputesOnlyOnceQuestionsAreIn) {
  answer("GET", u"/v2/student/question/progress"_qs, R"({"question_answers":[{"questionID":100}]})");
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10}, {100, 101})}));

  // Without questions the progress is only kept in the engine, as there is nothing yet to compute
  // it against.
  run(store->getV2StudentQuestionProgress());
  EXPECT_EQ(calculator->recomputations, 0);
  EXPECT_EQ(calculator->questionProgress().questionAnswers.size(), 1u);

  run(store->getV2StudentQuestionCatalogs());
  EXPECT_EQ(calculator->recomputations, 0);  // the caller recomputes once both are in
  // A plain load hands the questions over at once, without waiting for a recomputation.
  EXPECT_EQ(precacher->handedOver, std::vector<size_t>{2});

  // The same request as before, but now the questions are in, so it does recompute.
  run(store->getV2StudentQuestionProgress());
  EXPECT_EQ(calculator->recomputations, 1);
}

TEST_F(StoreTest, TheOneCatalogueSetOutlivesTheNextLoadWhereANeighbourKeepsIt) {
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10}, {100, 101})}));
  const std::shared_ptr<const QuestionCatalogSet> handedOut = run(store->getV2StudentQuestionCatalogs());
  EXPECT_EQ(handedOut.get(), &store->questionCatalogs());  // the store's own set, not a copy
  // Compares pointers: the precacher shares the set instead of holding a copy.
  EXPECT_EQ(precacher->lastCatalogs, handedOut);
  // A bare pointer into the first set. It stays valid after the second load only because handedOut
  // still owns that set; the precacher has by then gone over to the new one.
  const V2Question* first = calculator->questionById(100);
  ASSERT_NE(first, nullptr);

  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(2, {20}, {200})}));
  run(store->getV2StudentQuestionCatalogs());

  EXPECT_EQ(store->questionCatalogs().front().id, 2);
  // The engine's index follows the new set and no longer finds questions of the old one.
  EXPECT_EQ(calculator->questionById(100), nullptr);
  // The earlier set lives on for whoever still holds it, and so do its questions.
  EXPECT_EQ(handedOut->front().id, 1);
  EXPECT_EQ(first->id, 100);
}

// Microseconds since the epoch. Two distinct instants are needed to tell a restored old date from
// the newly sent one.
constexpr qint64 kEarlier = 1797000000000000;  // 2026-12-11
constexpr qint64 kLater = 1797327000000000;    // 2026-12-15

struct SaveCase {
  const char* name;
  std::optional<qint64> savedBefore;
  bool save;  // false: unsave
  int status;
  std::optional<qint64> savedAfter;
};

// FailedResaveReturnsTheOldDate is the subtle case: the question counts as saved throughout, so
// only the date shows whether kLater was undone to kEarlier.
const SaveCase kSaveCases[] = {
    {"Save", std::nullopt, true, 200, kLater},
    {"Unsave", kEarlier, false, 200, std::nullopt},
    {"FailedSaveReturns", std::nullopt, true, 500, std::nullopt},
    {"FailedResaveReturnsTheOldDate", kEarlier, true, 500, kEarlier},
    {"FailedUnsaveReturns", kEarlier, false, 503, kEarlier},
};

class SavedQuestion : public StoreTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavedQuestion, MarkFirstThenRequest) {
  const SaveCase& c = GetParam();
  ordered_json catalog = catalogJson(1, {10}, {100, 101});
  // The first question of the first topic is the one with id 100, the same that is saved or
  // unsaved below.
  if (c.savedBefore)
    catalog["exam_models"][0]["exam_model_parts"][0]["topics"][0]["questions"][0]["saved_at"] =
        DateTime::fromMicrosecondsSinceEpoch(*c.savedBefore, true).toUtcText().toStdString();
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalog}));
  run(store->getV2StudentQuestionCatalogs());
  answer(c.save ? "PUT" : "DELETE", u"/v2/student/question/100/save"_qs, "", c.status);
  // Points at the question itself, so reading its date after the operation shows that the store
  // changed it in place.
  const V2Question* question = calculator->questionById(100);
  ASSERT_NE(question, nullptr);
  std::vector<size_t> savedSeen;
  QObject::connect(store.get(), &ApiProviderBase::changed,
                   [&] { savedSeen.push_back(calculator->savedQuestions().size()); });

  V2SavedQuestionPut body;
  body.savedAt = DateTime::fromMicrosecondsSinceEpoch(kLater, true);
  auto operation = c.save ? store->putV2StudentQuestionSave(100, body) : store->deleteV2StudentQuestionSave(100);
  if (c.status == 200)
    run(std::move(operation));
  else
    EXPECT_THROW(run(std::move(operation)), net::RequestException);

  ASSERT_FALSE(savedSeen.empty());
  // Saving again a question already saved keeps the count at 1; it isn't listed twice.
  EXPECT_EQ(savedSeen.front(), c.save ? 1u : 0u);  // shown before the answer
  const std::optional<qint64> after =
      question->savedAt ? std::optional(question->savedAt->microsecondsSinceEpoch()) : std::nullopt;
  EXPECT_EQ(after, c.savedAfter);
  EXPECT_EQ(calculator->savedQuestions().size(), c.savedAfter ? 1u : 0u);
  // The last notification must already show the final state, so undoing a failed change has to
  // notify too.
  EXPECT_EQ(savedSeen.back(), calculator->savedQuestions().size());
}

INSTANTIATE_TEST_SUITE_P(Store, SavedQuestion, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine knows no question 999, yet the request goes out and both notifications still come.
TEST_F(StoreTest, SavingAnUnknownQuestionStillSends) {
  answer("PUT", u"/v2/student/question/999/save"_qs, "");

  run(store->putV2StudentQuestionSave(999, V2SavedQuestionPut()));

  EXPECT_EQ(sent(), QStringList{u"PUT /v2/student/question/999/save"_qs});
  EXPECT_EQ(notifications, 2);  // the local step and the answer
}

// Records every warning of the store's category while it lives.
class WarningLog {
 public:
  // Qt takes a plain function as message handler, so the lambda can't capture anything and writes
  // to a static list. The list is emptied here, so each log starts afresh; two logs alive at once
  // would share it. Messages that don't match are not passed on while the log lives.
  WarningLog() {
    lines().clear();
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (type == QtWarningMsg && qstrcmp(context.category, "morvik.api.store") == 0) lines() << text;
    });
  }
  // Puts the earlier handler back, so later tests log as before.
  ~WarningLog() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList recorded;
    return recorded;
  }

 private:
  QtMessageHandler previous_;
};

// The answers count at once whatever the server says; a lost connection or a server error keeps
// the write for later, a refusal is final and logged with its status.
TEST_F(StoreTest, FailedAnswersStayAndAreQueuedUnlessRefused) {
  struct Case {
    const char* name;
    int status;  // 0: the connection closes without an answer
    bool queued;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"no connection", 0, true, ""},
      {"server error", 503, true, ""},
      {"refused", 422, false, "refused with status 422"},
  };
  const V2QuestionAnswersPost body = V2QuestionAnswersPost::fromJsonText(R"({"answers":[{"question_id":100}]})");
  // Grows over the loop, because the calculator and its count of answers live through all three
  // cases.
  int posts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.status == 0) {
      ScriptedResponse closed;
      closed.failure = ScriptedResponse::Failure::AbruptClose;
      backend.addRoute("POST", u"/v2/student/question/answers"_qs, closed);
    } else {
      answer("POST", u"/v2/student/question/answers"_qs, "{}", c.status);
    }
    // Lives until the end of the loop's body, so it covers exactly one case.
    const WarningLog warnings;
    notifications = 0;

    // Must not throw in any of the cases, not even when the server refuses.
    run(store->postV2StudentQuestionAnswers(body));

    EXPECT_EQ(calculator->answerPosts, ++posts);
    EXPECT_EQ(run(queue->getQueuedRequests()).size(), c.queued ? 1 : 0);
    // Empties the queue, so the next case again counts from zero.
    run(queue->removeAllRequests());
    const QStringList& lines = WarningLog::lines();
    // Tests the first character, that is, whether a warning is expected at all.
    if (*c.warning) {
      ASSERT_EQ(lines.size(), 1);
      EXPECT_TRUE(lines[0].contains(QString::fromLatin1(c.warning))) << lines[0].toStdString();
    } else {
      EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    }
    waitUntil([&] { return notifications > 0; });
    EXPECT_EQ(notifications, 1);  // the local answers only
  }
  // The same answer was posted three times and is kept three times: entries are appended, not
  // merged by question.
  ASSERT_EQ(calculator->questionProgress().questionAnswers.size(), 3u);
  EXPECT_EQ(calculator->questionProgress().questionAnswers[0].questionID, 100);
}

// Question ids of a draw, in order.
std::vector<qint64> idsOf(const std::vector<V2Question*>& questions) {
  std::vector<qint64> ids;
  for (const V2Question* question : questions) ids.push_back(question->id);
  return ids;
}

class RecommendedStore : public StoreTest {
 protected:
  // The flag decides whether the loaded learner is studying an exam model, without which nothing
  // may be drawn.
  void loadGoal(bool studying) {
    answer("GET", u"/v2/student/question/catalogs"_qs, textList({recommendedCatalogJson()}));
    run(store->getV2StudentQuestionCatalogs());
    loadStudent(text(goalStudentJson(studying)));
  }
};

// Checks both gaps in turn: first no learner at all, then a learner without an exam model under
// study.
TEST_F(RecommendedStore, NothingIsDrawnWithoutALearnerWhoStudiesAnExamModel) {
  EXPECT_TRUE(store->calculateRecommendedQuestions({}, 3).empty());
  loadGoal(false);
  EXPECT_TRUE(store->calculateRecommendedQuestions({}, 3).empty());
}

TEST_F(RecommendedStore, TheDrawTakesTheGoalsQuestionsInTheDifficultiesPaired) {
  loadGoal(true);
  EXPECT_TRUE(store->calculateRecommendedQuestions({}, 0).empty());
  // The first argument limits the difficulties, the second counts picks, not questions. One pick
  // at difficulty 3 gives 102, while one at difficulty 1 gives 100 together with its partner 101.
  // An empty list sets no limit.
  EXPECT_EQ(idsOf(store->calculateRecommendedQuestions({3}, 1)), std::vector<qint64>{102});
  EXPECT_EQ(idsOf(store->calculateRecommendedQuestions({1}, 1)), (std::vector<qint64>{100, 101}));
  // Picking either partner blocks the other, so two picks always hold 102 and the pair.
  for (int draw = 0; draw < 10; ++draw) {
    // Repeated because the order of the picks may differ between draws. Two picks give three ids,
    // since the pair counts as one.
    const std::vector<qint64> ids = idsOf(store->calculateRecommendedQuestions({}, 2));
    ASSERT_EQ(ids.size(), 3u);
    const auto main = std::find(ids.begin(), ids.end(), 100);
    // Makes sure that something follows 100 before the next line reads it; the partner must stand
    // directly behind the main question.
    ASSERT_TRUE(main != ids.end() && main + 1 != ids.end());
    EXPECT_EQ(*(main + 1), 101);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 102), ids.end());
  }
}

}  // namespace
}  // namespace morvik::test
