// The bodies the app builds itself: what each field takes, and the ordering and de-duplication rules.

#include "models/learning/answer_bodies.h"
#include "models/learning/catalogue_versions.h"
#include "models/learning/exam_computer_password.h"
#include "models/learning/goal_patch.h"
#include "models/learning/learning_algorithm_placeholder.h"
#include "models/learning/resource_bodies.h"
#include "models/learning/session_bodies.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// A question shown with its answers shuffled: catalogue positions 2, 0, 1.
V2Question shuffledQuestion() {
  // The German content comes first and its original_index values, read in shown order, give the
  // [2,0,1] that the posts below expect. The English content has no answers, so an order taken
  // from it would be empty.
  return V2Question::fromJsonText(R"({"id": 41, "question_contents": [
      {"languageID": "de", "question": "Wann?", "answers": [
        {"text": "c", "original_index": 2}, {"text": "a", "original_index": 0}, {"text": "b", "original_index": 1}]},
      {"languageID": "en", "question": "When?", "answers": []}]})");
}

// 2026-03-07T08:05:09.120Z, the moment every built body carries.
constexpr qint64 kNow = 1772870709120000;

// googletest builds a new fixture for every test, so the clock is fixed before the body starts and
// released after it ends. The aliases below give each group its own suite name while sharing this
// one class.
class BodyBuilders : public ::testing::Test {
  const ScopedDateTimeClock clock_{kNow};
};
using AnswerBodies = BodyBuilders;
using GoalPatch = BodyBuilders;
using SessionBodies = BodyBuilders;
using CatalogueVersions = BodyBuilders;
using LearningAlgorithmPlaceholder = BodyBuilders;
using ExamComputerPassword = BodyBuilders;
using ResourceBodies = BodyBuilders;

// Milliseconds become seconds, 12345 giving 12.345. A missing catalogue version is sent as 0,
// whereas a missing learning session is sent as null. The review time is still null at this point,
// since it becomes known when the answer is sent.
TEST_F(AnswerBodies, RevealFillsThePostFromTheShownQuestion) {
  const auto question = shuffledQuestion();
  // Designated initialisers have to follow the order in which the fields are declared, so
  // reordering these lines does not compile.
  const auto post = answerPostFromReveal(question, {.correct = true,
                                                    .selection = {true, false, false},
                                                    .catalogVersionID = std::nullopt,
                                                    .millisecondsShown = 12345,
                                                    .examModelID = 55,
                                                    .learningSessionID = std::nullopt});
  EXPECT_EQ(post.toJson().dump(),
            R"({"correct":true,"answers_selection":[true,false,false],"answers_order":[2,0,1],"question_id":41,)"
            R"("question_catalog_version_id":0,"answer_time_seconds":12.345,"review_time_seconds":null,)"
            R"("exam_model_id":55,"date":"2026-03-07T08:05:09.120Z","learning_session_id":null})");
}

// A question without contents gives an empty order and no failure. One millisecond is kept as
// 0.001 and not rounded to zero.
TEST_F(AnswerBodies, QuestionWithoutContentHasNoAnswerOrder) {
  AnswerReveal reveal;
  reveal.millisecondsShown = 1;
  const auto post = answerPostFromReveal(V2Question::fromJsonText(R"({"id": 3})"), reveal);
  EXPECT_TRUE(post.answersOrder.isEmpty());
  EXPECT_EQ(post.answerTimeSeconds, 0.001);
}

TEST_F(AnswerBodies, SendingAddsReviewTimeAndTheOpenSession) {
  const auto question = shuffledQuestion();
  struct Case {
    std::optional<QString> atReveal;
    std::optional<QString> atSending;
    std::optional<QString> sent;
  };
  // The session open at sending wins: s1 at the reveal and s2 at sending give s2. The one from the
  // reveal is kept when none is open at sending, and with neither the field stays empty.
  for (const auto& [atReveal, atSending, sent] :
       {Case{std::nullopt, std::nullopt, std::nullopt}, Case{QStringLiteral("s1"), std::nullopt, QStringLiteral("s1")},
        Case{std::nullopt, QStringLiteral("s2"), QStringLiteral("s2")},
        Case{QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s2")}}) {
    AnswerReveal reveal;
    reveal.learningSessionID = atReveal;
    // A new post is built on every pass because the call below moves from it, which leaves it
    // unfit for further use.
    auto post = answerPostFromReveal(question, reveal);
    const auto body = answersPostForSending(std::move(post), 2500, atSending);
    // Calling front() on an empty list is undefined, so the size is asserted and not merely
    // expected.
    ASSERT_EQ(body.answers.size(), 1u);
    EXPECT_EQ(body.answers.front().reviewTimeSeconds, 2.5);
    EXPECT_EQ(body.answers.front().learningSessionID, sent);
  }
}

TEST_F(AnswerBodies, PostedAnswerBecomesAProgressEntry) {
  AnswerReveal reveal;
  reveal.correct = true;
  reveal.millisecondsShown = 800;
  auto post = answerPostFromReveal(shuffledQuestion(), reveal);
  // The review time and the session are set on purpose: the entry still shows null for both, so
  // neither is carried over. The date, the question, the result and the answer time (800 ms as
  // 0.8) are.
  post.reviewTimeSeconds = 4.0;
  post.learningSessionID = QStringLiteral("s1");
  EXPECT_EQ(questionAnswerFromPost(post).toJson().dump(),
            R"({"correct":true,"questionID":41,"answer_time_seconds":0.8,"review_time_seconds":null,)"
            R"("date":"2026-03-07T08:05:09.120Z","student_learning_session_id":null})");
}

// The body holds nothing but the moment, taken from the fixed clock.
TEST_F(AnswerBodies, SavedQuestionPutCarriesTheMoment) {
  EXPECT_EQ(savedQuestionPut().toJson().dump(), R"({"saved_at":"2026-03-07T08:05:09.120Z"})");
}

// Disabled days and models not being studied drop out, and a repeat keeps its first place: fri,
// mon (off), tue, fri becomes fri, tue, and 9, 3, 4 (off), 9 becomes 9, 3. The ids are not sorted,
// unlike those in the session bodies. The percentage 80 is written as the real number 80.0.
TEST_F(GoalPatch, TakesEnabledDaysAndStudiedModelsOnceInOrder) {
  const auto goal = V2Goal::fromJsonText(R"({"percentage": 80, "target_date": "2026-06-30T00:00:00Z",
      "notification_weekdays": [{"weekday": "fri", "enabled": true}, {"weekday": "mon", "enabled": false},
                                {"weekday": "tue", "enabled": true}, {"weekday": "fri", "enabled": true}],
      "exam_model_settings": [{"exam_model_id": 9, "currently_studying": true},
                              {"exam_model_id": 3, "currently_studying": true},
                              {"exam_model_id": 4, "currently_studying": false},
                              {"exam_model_id": 9, "currently_studying": true}]})");
  EXPECT_EQ(goalPatchFrom(goal).toJson().dump(),
            R"({"percentage":80.0,"target_date":"2026-06-30T00:00:00.000Z",)"
            R"("selected_notification_weekdays":["fri","tue"],"currently_studying_exam_model_ids":[9,3]})");
}

// Lists missing from the goal become empty lists in the patch.
TEST_F(GoalPatch, EmptyGoalSendsEmptyLists) {
  const auto patch = goalPatchFrom(V2Goal::fromJsonText(R"({"target_date": "2026-06-30T00:00:00Z"})"));
  EXPECT_TRUE(patch.selectedNotificationWeekdays.isEmpty());
  EXPECT_TRUE(patch.currentlyStudyingExamModelIDs.isEmpty());
}

// The type is matched exactly, including case: "exam" carries its questions while "Exam" does not.
// An unknown type such as "custom" is treated like plain learning and gives an empty list, not an
// error.
TEST_F(SessionBodies, OnlyExamTypesCarryTheirQuestions) {
  const auto question = shuffledQuestion();
  // The second entry has neither a catalogue version nor an exam model. The version is then
  // written as 0 and the exam model as null, the same split as in the answer post.
  const DrawnQuestion drawn[] = {{question, 7, 55}, {question, std::nullopt, std::nullopt}};
  for (const auto* type : {"learning_exam", "simulated_exam", "preliminary_exam", "exam"}) {
    EXPECT_EQ(sessionQuestions(QString::fromLatin1(type), drawn).size(), 2u) << type;
  }
  for (const auto* type : {"learning", "", "Exam", "custom"}) {
    EXPECT_TRUE(sessionQuestions(QString::fromLatin1(type), drawn).empty()) << type;
  }
  const auto questions = sessionQuestions(QStringLiteral("exam"), drawn);
  ordered_json written = ordered_json::array();
  for (const auto& entry : questions) written.push_back(entry.toJson());
  EXPECT_EQ(written.dump(),
            R"([{"question_id":41,"question_catalog_version_id":7,"exam_model_id":55,"answers_order":[2,0,1]},)"
            R"({"question_id":41,"question_catalog_version_id":0,"exam_model_id":null,"answers_order":[2,0,1]}])");
}

TEST_F(SessionBodies, LearnerSessionPut) {
  const auto question = shuffledQuestion();
  const DrawnQuestion drawn[] = {{question, 7, 55}};
  // An empty type becomes "learning", which is not an exam type, so the drawn question is left
  // out. The ids are sorted and made unique: 9, 3, 9, 55, 3 becomes 3, 9, 55.
  EXPECT_EQ(studentSessionPut({}, {9, 3, 9, 55, 3}, QStringLiteral("hr"), drawn).toJson().dump(),
            R"({"type":"learning","start":"2026-03-07T08:05:09.120Z","questions":[],"exam_model_ids":[3,9,55],)"
            R"("language_id":"hr"})");
  // The same drawn question is kept once the type is an exam.
  const auto exam = studentSessionPut(QStringLiteral("simulated_exam"), {55}, QStringLiteral("de"), drawn);
  EXPECT_EQ(exam.type, QStringLiteral("simulated_exam"));
  EXPECT_EQ(exam.questions.size(), 1u);
  EXPECT_EQ(studentSessionEnd().toJson().dump(), R"({"end":"2026-03-07T08:05:09.120Z"})");
}

// The ids follow the learner's rule, 4, 2, 4 giving 2, 4, and an empty list stays a list. The
// session to retry is written as null when there is none.
TEST_F(SessionBodies, ExamComputerBodies) {
  EXPECT_EQ(examComputerSessionPut({4, 2, 4}, QStringLiteral("sl"), std::nullopt).toJson().dump(),
            R"({"exam_model_ids":[2,4],"language_id":"sl","retry_learning_session_id":null})");
  EXPECT_EQ(examComputerSessionPut({}, QStringLiteral("de"), QStringLiteral("s9")).toJson().dump(),
            R"({"exam_model_ids":[],"language_id":"de","retry_learning_session_id":"s9"})");

  struct Case {
    const char* percentage;
    qint64 sent;
  };
  // Both 0 and null stand for a percentage that was not set and are sent as 80; a set value such
  // as 75 is passed on.
  for (const auto& [percentage, sent] : {Case{"0", 80}, Case{"null", 80}, Case{"75", 75}}) {
    // The percentage is pasted in as raw JSON, so "null" becomes a real null and not a text. The
    // nested learning_algorithm has to be present, even if empty, or the record cannot be read.
    const auto computer = V2ExamComputer::fromJsonText(
        QByteArray(R"({"driving_school": {"learning_algorithm": {}}, "passed_percentage": )") + percentage + "}");
    const auto start = examComputerSessionStart(computer, {});
    EXPECT_EQ(start.toJson().dump(), R"({"start":"2026-03-07T08:05:09.120Z","passed_percentage":)" +
                                         std::to_string(sent) + R"(,"questions":[],"language_id":null})");
  }
  EXPECT_EQ(examComputerSessionEnd().toJson().dump(), R"({"end":"2026-03-07T08:05:09.120Z"})");
}

TEST_F(CatalogueVersions, FirstMarkedVersionCountsAndChoosingMarksOnlyOne) {
  // Two versions are marked from the start, and the first in list order, 11, is the one that
  // counts. The catalogue is not const because selectVersion changes it in place.
  auto catalog = V2QuestionCatalog::fromJsonText(R"({"id": 1, "versions": [
      {"id": 10, "selected": false}, {"id": 11, "selected": true}, {"id": 12, "selected": true}]})");
  ASSERT_NE(selectedVersion(catalog), nullptr);
  EXPECT_EQ(selectedVersion(catalog)->id, 11);

  // Choosing 10 clears both earlier marks, not just the one that counted, so a single marked
  // version is left.
  EXPECT_TRUE(selectVersion(catalog, 10));
  EXPECT_EQ(selectedVersion(catalog)->id, 10);
  EXPECT_FALSE(catalog.versions[1].selected);
  EXPECT_FALSE(catalog.versions[2].selected);

  // An unknown id returns false and leaves the marks alone, so a failed choice does not leave the
  // catalogue without a version.
  EXPECT_FALSE(selectVersion(catalog, 99));
  EXPECT_EQ(selectedVersion(catalog)->id, 10);

  // No versions means a null pointer, which callers have to test for before using the result.
  EXPECT_EQ(selectedVersion(V2QuestionCatalog::fromJsonText("{}")), nullptr);
}

// The whole text is compared, so a field added to the algorithm, or moved, fails here until its
// placeholder value is decided. The exceptions to the ones and the false flags are the empty name,
// the empty lists and the colour lerp of 0.0.
TEST_F(LearningAlgorithmPlaceholder, SetsEveryRuleToOneAndEveryFlagOff) {
  EXPECT_EQ(placeholderLearningAlgorithm().toJson().dump(),
            R"({"name":"","max_level_up_amount":1,"max_level_up_duration_days":1,"penalty_amount":1,)"
            R"("penalty_lock_days":1,"link_additional_questions":false,"compartments":[],)"
            R"("forget_answers_after_days":1,"grades_amount":1,"grades_colors_light":[],"grades_colors_dark":[],)"
            R"("grades_colors_lerp":0.0,"penalty_lock_level_down":false,"grades_time_penalty":[],)"
            R"("time_decay":false,"time_decay_duration_days":1,"time_decay_stack_duration":false})");
}

TEST_F(ExamComputerPassword, TakenOnceAndGoneFromTheRecord) {
  auto computer =
      V2ExamComputer::fromJsonText(R"({"driving_school": {"learning_algorithm": {}}, "admin_password": "geheim"})");
  // Taking the password also removes it from the record, so the caller then holds it and a second
  // take gives a null string.
  EXPECT_EQ(takeAdminPassword(computer), QStringLiteral("geheim"));
  EXPECT_FALSE(computer.adminPassword.has_value());
  // The key is still written, with null as its value; at() would throw if it were left out.
  EXPECT_EQ(computer.toJson().at("admin_password"), nullptr);
  EXPECT_TRUE(takeAdminPassword(computer).isNull());
}

// isEmpty() holds for all three rows, so isNull() alone separates an empty password that was given
// from one that is null or missing. Code that tests just isEmpty() loses that difference.
TEST_F(ExamComputerPassword, AnExplicitEmptyPasswordIsNoMissingOne) {
  const struct {
    const char* json;
    bool isNull;
  } rows[] = {
      {R"({"driving_school": {"learning_algorithm": {}}, "admin_password": ""})", false},
      {R"({"driving_school": {"learning_algorithm": {}}, "admin_password": null})", true},
      {R"({"driving_school": {"learning_algorithm": {}}})", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.json);
    auto computer = V2ExamComputer::fromJsonText(row.json);
    const QString password = takeAdminPassword(computer);
    EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(password.isNull(), row.isNull);
  }
}

// The time is a real number of seconds, so 83251 ms is 83.251 and zero is written as 0.0, not 0.
TEST_F(ResourceBodies, ViewReportInSecondsToTheMillisecond) {
  const auto resource =
      V2LearningResource::fromJsonText(R"({"id": "r", "language_id": "en", "type": {}, "content": {}})");
  EXPECT_EQ(resourceViewPost(resource, 83251).toJson().dump(), R"({"time":83.251,"language_id":"en"})");
  EXPECT_EQ(resourceViewPost(resource, 0).toJson().dump(), R"({"time":0.0,"language_id":"en"})");
}

TEST_F(ResourceBodies, ReadAloudRequestAndItsAnswer) {
  const auto question = shuffledQuestion();
  // The question comes first and its answers follow in shown order, c, a, b, and not in catalogue
  // order. This order matters because the audio is later looked up by position.
  EXPECT_EQ(textToSpeechPost(question.questionContents.front()).toJson().dump(), R"({"values":["Wann?","c","a","b"]})");
  EXPECT_EQ(textToSpeechPost(question.questionContents.back()).toJson().dump(), R"({"values":["When?"]})");

  // The answer has the same shape as the request. A blank entry, even one made of spaces, means no
  // audio but keeps its place, so index 3 still finds the fourth address. Indexes past the end or
  // below zero give nothing instead of failing.
  const auto answer = TextToSpeechPost::fromJsonText(R"({"values": ["https://a/1.mp3", "", "  ", "https://a/4.mp3"]})");
  EXPECT_EQ(audioAddressAt(answer, 0), QStringLiteral("https://a/1.mp3"));
  EXPECT_EQ(audioAddressAt(answer, 1), std::nullopt);
  EXPECT_EQ(audioAddressAt(answer, 2), std::nullopt);
  EXPECT_EQ(audioAddressAt(answer, 3), QStringLiteral("https://a/4.mp3"));
  EXPECT_EQ(audioAddressAt(answer, 4), std::nullopt);
  EXPECT_EQ(audioAddressAt(answer, -1), std::nullopt);
}

}  // namespace
