// The exam computer's record and sessions, and the sign-out reset of the learner's state.

#include "store_fixture.h"
#include "store_records.h"

#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "request_exception.h"

namespace morvik::test {
namespace {

// Before any load the store already offers a record whose nested objects exist, so views can read
// through them without a null check.
TEST_F(StoreTest, PlaceholderExamComputerUntilTheStationsRecordArrives) {
  const V2ExamComputer& computer = store->examComputer();
  EXPECT_TRUE(computer.id.isEmpty() && computer.name.isEmpty());
  EXPECT_EQ(computer.adminPassword, std::nullopt);
  EXPECT_FALSE(computer.passwordPromptOnExitApp || computer.passwordPromptOnExamCancel ||
               computer.passwordPromptOnManualExam || computer.birthdayPromptOnStart);
  EXPECT_EQ(computer.retryExamsCount, 0);
  EXPECT_EQ(computer.passedPercentage, 0);
  // A fatal check, because the following lines dereference the pointer; the same goes for the
  // learning algorithm below.
  ASSERT_NE(computer.drivingSchool, nullptr);
  EXPECT_TRUE(computer.drivingSchool->features.isEmpty());
  EXPECT_EQ(computer.drivingSchool->whiteLabel, nullptr);
  ASSERT_NE(computer.drivingSchool->learningAlgorithm, nullptr);
  // The placeholder's value is 1, which differs from the 4 in examComputerJson, so the later test
  // can tell a loaded record from this one.
  EXPECT_EQ(computer.drivingSchool->learningAlgorithm->maxLevelUpAmount, 1);
  EXPECT_EQ(computer.drivingSchool->learningAlgorithm->legacyTimeDecayDurationDays, 1);
}

// Builds a station's answer from defaults plus changes. The changes are merged as a JSON merge
// patch: nested objects are merged member by member, and a null removes the member instead of
// storing null.
ordered_json examComputerJson(const ordered_json& changes) {
  ordered_json computer = {
      {"id", "ec-1"},
      {"name", "Station 1"},
      {"password_prompt_on_exit_app", true},
      {"driving_school", {{"id", "school-1"}, {"learning_algorithm", {{"max_level_up_amount", 4}}}}}};
  computer.merge_patch(changes);
  return computer;
}

// Follows the password through a load: the verifier receives it, while the returned record and the
// stored one both come without it.
TEST_F(StoreTest, ExamComputerPasswordGoesOnlyToTheVerifier) {
  answer("GET", u"/v2/exam-computer"_qs, text(examComputerJson({{"admin_password", "geheim"}})));

  const V2ExamComputer computer = run(store->getV2ExamComputer(u"station-token"_qs));

  EXPECT_EQ(passwordVerifier->passwords, QStringList{u"geheim"_qs});
  // The returned copy is checked as well as the stored one, since a caller could otherwise pass
  // the password on.
  EXPECT_EQ(computer.adminPassword, std::nullopt);
  EXPECT_EQ(store->examComputer().adminPassword, std::nullopt);
  EXPECT_EQ(store->examComputer().name, u"Station 1"_qs);
  EXPECT_TRUE(store->examComputer().passwordPromptOnExitApp);
  EXPECT_EQ(store->examComputer().drivingSchool->learningAlgorithm->maxLevelUpAmount, 4);
  // The station's token travels as a query parameter of the request.
  EXPECT_EQ(backend.requests().back().query.queryItemValue(u"examComputerToken"_qs), u"station-token"_qs);
  EXPECT_EQ(notifications, 2);

  // Absent or null keeps the check as it is (a partial answer must not open the prompts);
  // only an explicit empty text means "no password".
  ordered_json nullPassword = examComputerJson(ordered_json::object());
  // Set directly, because passing null through the merge patch would drop the member and merely
  // repeat the absent case.
  nullPassword["admin_password"] = nullptr;
  for (const ordered_json& noPassword : {examComputerJson(ordered_json::object()), nullPassword}) {
    answer("GET", u"/v2/exam-computer"_qs, text(noPassword));
    run(store->getV2ExamComputer(u"station-token"_qs));
  }
  // Two further loads have not added an entry, so the verifier was not called for an absent or a
  // null password.
  EXPECT_EQ(passwordVerifier->passwords, QStringList{u"geheim"_qs});
  answer("GET", u"/v2/exam-computer"_qs, text(examComputerJson({{"admin_password", ""}})));
  run(store->getV2ExamComputer(u"station-token"_qs));
  // The empty text does reach the verifier. QString compares null and empty as equal, so this does
  // not distinguish between them.
  EXPECT_EQ(passwordVerifier->passwords, (QStringList{u"geheim"_qs, QString()}));
}

// One start is accepted and one fails with 500; the id must be recorded after success, not when
// the request is sent.
TEST_F(StoreTest, StartedExamSessionsAreRemembered) {
  answer("PATCH", u"/v2/exam-computer/start/s-1"_qs, "");
  answer("PATCH", u"/v2/exam-computer/start/s-2"_qs, R"({})", 500);
  const V2ExamComputerLearningSessionPatchStart body;

  run(store->patchV2ExamComputerStart(u"s-1"_qs, body, u"t"_qs));
  EXPECT_THROW(run(store->patchV2ExamComputerStart(u"s-2"_qs, body, u"t"_qs)), net::RequestException);

  EXPECT_EQ(store->startedExamSessionIds(), QSet<QString>{u"s-1"_qs});
}

// Fills the learner's fields first, so that finding them empty after the reset means something,
// then checks what has gone and what stays.
TEST_F(StoreTest, ResetForgetsTheLearnerAndTheAccountsTraces) {
  answer("GET", u"/v2/languages"_qs, R"([{"id":"de"}])");
  answer("GET", u"/user"_qs, R"({"id":"u1","edges":{"employee":{}}})");
  answer("GET", u"/user/courses"_qs, R"([{}])");
  answer("GET", u"/employee/colleagues"_qs, R"([{}])");
  answer("GET", u"/v2/student/education"_qs, R"({})");
  answer("GET", u"/v2/student/notifications"_qs, R"([{"id":"n1"}])");
  answer("GET", u"/v2/student/question/catalogs"_qs, textList({catalogJson(1, {10}, {100})}));
  // The progress refers to question 100, which the catalog also lists, so the calculator has both
  // a question and an answer to lose.
  answer("GET", u"/v2/student/question/progress"_qs, R"({"question_answers":[{"questionID":100}]})");
  answer("GET", u"/v2/exam-computer"_qs, text(examComputerJson(ordered_json::object())));
  answer("PATCH", u"/v2/exam-computer/start/s-1"_qs, "");
  // The student brings a white label, whose colour scheme is expected to outlive the reset.
  loadStudent(text(studentJson({{"driving_school", {{"white_label", whiteLabelJson("#AA0000", nullptr)}}}})));
  run(store->getV2Languages());
  run(store->getUser());
  run(store->getUserCourses());
  run(store->getEmployeeColleagues());
  run(store->getV2StudentEducation());
  run(store->getV2StudentNotifications());
  run(store->getV2StudentQuestionCatalogs());
  run(store->getV2StudentQuestionProgress());
  run(store->getV2ExamComputer(u"t"_qs));
  run(store->patchV2ExamComputerStart(u"s-1"_qs, V2ExamComputerLearningSessionPatchStart(), u"t"_qs));
  // Drops the notifications of all the loads above, so the count below belongs to the reset alone.
  notifications = 0;

  run(store->resetLearnerState());

  // The order matters: the fingerprint is asked for first, and the account is forgotten after
  // that.
  EXPECT_EQ(accountTraces->events, (QStringList{u"fingerprint"_qs, u"forget account-1"_qs}));
  EXPECT_FALSE(store->student() || store->user() || store->studentEducation() || store->logbook());
  // Back to the state before a first load, so views show education as pending rather than as
  // missing.
  EXPECT_TRUE(store->educationLoading());
  EXPECT_TRUE(store->questionCatalogs().empty() && store->notifications().empty() && store->colleagues().empty() &&
              store->courses().empty() && store->startedExamSessionIds().isEmpty());
  EXPECT_FALSE(calculator->drivingSchool());
  EXPECT_TRUE(calculator->allQuestions().empty());
  EXPECT_EQ(calculator->questionById(100), nullptr);
  EXPECT_TRUE(calculator->questionProgress().questionAnswers.empty());
  EXPECT_FALSE(store->isFeatureEnabled(MappedFeature::questionViewHints));
  // Many fields are cleared but watchers hear of it once, so they are not told about a
  // half-emptied store.
  EXPECT_EQ(notifications, 1);
  // What belongs to the station and the app stays.
  EXPECT_EQ(store->languages().size(), 1u);
  EXPECT_EQ(store->examComputer().id, u"ec-1"_qs);
  EXPECT_TRUE(store->whiteLabelLightColorScheme().has_value());
}

}  // namespace
}  // namespace morvik::test
