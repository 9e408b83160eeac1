// The exam-computer screens against recording services: linking (the 404 banner, the central
// dialog for other failures, the overlay off after each), the exam home and the settings.

#include "exam_home_controller.h"
#include "exam_settings_controller.h"
#include "exam_setup_controller.h"

#include "exam_computer_socket.h"

#include "request_exception.h"
#include "run_task.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace morvik::test {
namespace {

// Writes the actions asked of it into events as text, so a test can compare calls, arguments and
// order in one list. The getters hand out the public members below, which a test fills beforehand,
// and the flags at the end choose how a call turns out.
class FakeStationServices : public ExamStationServices {
 public:
  QCoro::Task<QString> postV2ExamComputerToken(QString connectionCode) override {
    events << u"token "_qs + connectionCode;
    // A status other than 200 becomes the exception of a failed HTTP answer and carries the status
    // along, which is how a 404 can be told from a 500.
    if (tokenStatus != 200) {
      net::HttpResponse response;
      response.statusCode = tokenStatus;
      throw net::RequestException(net::RequestFailureKind::badResponse,
                                  net::HttpRequest("POST", QUrl(u"http://127.0.0.1/v2/exam-computer/token"_qs)),
                                  response);
    }
    co_return u"station-token"_qs;
  }
  QCoro::Task<> getV2ExamComputer(QString token) override {
    events << u"computer "_qs + token;
    // Deliberately not a RequestException: a failure without any HTTP status has to reach the user
    // as well.
    if (computerFails) throw std::runtime_error("no computer");
    co_return;
  }
  void setCode(QString token) override { events << u"code "_qs + token; }
  void leaveExamMode() override { events << u"leave"_qs; }
  void restart() override { events << u"restart"_qs; }
  // A right password runs the callback before this returns. A wrong one gives no sign at all, so
  // the caller can do nothing after the prompt except through onSuccess.
  void askPassword(std::function<void()> onSuccess) override {
    events << u"password"_qs;
    if (passwordRight) onSuccess();
  }

  const V2ExamComputer& examComputer() const override { return computer; }
  const std::vector<V2LearningSession>& openSessions() const override { return sessions; }
  const QSet<QString>& startedSessionIds() const override { return started; }
  // The pointer stays owned by models. An id that this station does not have gives null, which
  // callers must expect: session s-2 below names such an id.
  V2ExamModel* examModel(qint64 id) const override {
    for (const auto& model : models)
      if (model->id == id) return model.get();
    return nullptr;
  }
  QString abbreviation(const V2ExamModel& examModel) const override {
    return examModel.abbreviations.isEmpty() ? QString() : examModel.abbreviations.valueAt(0);
  }
  QString code() const override { return u"station-token"_qs; }
  QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString token) override {
    events << u"sessions "_qs + token;
    co_return;
  }
  void deleteCurrentLearningSession(QString token) override { events << u"delete "_qs + token; }
  void enableChannel(QString token) override { events << u"channel "_qs + token; }
  net::ExamComputerSocket& channel() override { return socket; }
  void keepScreenAwake() override { events << u"awake"_qs; }
  void signOffUser() override { events << u"sign off"_qs; }
  void setLocale(QString languageId) override { events << u"locale "_qs + languageId; }
  void openSettings() override { events << u"settings"_qs; }
  void openManualExam() override { events << u"manual"_qs; }
  bool startPlannedExam(QString sessionId, std::vector<V2ExamModel*> examModels) override {
    events << u"start %1 with %2 models"_qs.arg(sessionId).arg(examModels.size());
    return drawable;
  }
  // The callback is kept and not run, so no test has to wait out a delay. Only the latest one is
  // held; an earlier one is replaced.
  void after(std::chrono::milliseconds delay, std::function<void()> run) override {
    events << u"after %1"_qs.arg(delay.count());
    later = std::move(run);
  }
  void deactivateExamMode() override { events << u"deactivate"_qs; }
  void exitProcess(std::chrono::milliseconds delay) override { events << u"exit after %1"_qs.arg(delay.count()); }

  V2ExamComputer computer;
  std::vector<V2LearningSession> sessions;
  QSet<QString> started;
  std::vector<std::unique_ptr<V2ExamModel>> models;
  // A real socket that never connects, because enableChannel() above only records its call. It is
  // here for its refreshRequested signal, which a test can emit itself.
  net::ExamComputerSocket socket{std::make_unique<net::QtReconnectTimer>()};
  std::function<void()> later;
  bool drawable = true;

  QStringList events;
  int tokenStatus = 200;
  bool computerFails = false;
  bool passwordRight = false;
};

TEST(ExamSetupTest, LinkingOutcomes) {
  // The events also show how far linking got. The token is stored before the computer is loaded,
  // so the last row has "code station-token" but no restart. "token  A1-b2 " has two blanks: one
  // from the prefix, one from the typed code.
  const struct {
    const char* name;
    int tokenStatus;
    bool computerFails;
    QStringList events;
    int invalid, failed;
  } rows[] = {
      {"linked",
       200,
       false,
       {u"token  A1-b2 "_qs, u"code station-token"_qs, u"computer station-token"_qs, u"restart"_qs},
       0,
       0},
      {"unknown or used code", 404, false, {u"token  A1-b2 "_qs}, 1, 0},
      {"server error", 500, false, {u"token  A1-b2 "_qs}, 0, 1},
      {"computer not loaded",
       200,
       true,
       {u"token  A1-b2 "_qs, u"code station-token"_qs, u"computer station-token"_qs},
       0,
       1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto services = std::make_shared<FakeStationServices>();
    services->tokenStatus = row.tokenStatus;
    services->computerFails = row.computerFails;
    ExamSetupController controller(services);
    QSignalSpy invalid(&controller, &ExamSetupController::codeInvalid);
    QSignalSpy failed(&controller, &ExamSetupController::failed);
    controller.setCode(u" A1-b2 "_qs);  // sent as typed

    controller.enableComputer();
    // The request is a coroutine, so the outcome is complete only once busy() has dropped.
    // Checking earlier could miss events and signals.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.busy(); }, 2000));
    EXPECT_EQ(services->events, row.events);
    EXPECT_EQ(invalid.size(), row.invalid);
    EXPECT_EQ(failed.size(), row.failed);
    // The typed code stays in place after each outcome, so after a failure it can be corrected or
    // sent again.
    EXPECT_EQ(controller.code(), u" A1-b2 "_qs);
  }
}

TEST(ExamSetupTest, LeavingExamModeNeedsThePassword) {
  auto services = std::make_shared<FakeStationServices>();
  ExamSetupController controller(services);
  controller.leaveExamMode();
  // The wrong password leaves nothing but the prompt: neither leave nor restart may come before
  // the answer.
  EXPECT_EQ(services->events, QStringList{u"password"_qs});

  services->passwordRight = true;
  controller.leaveExamMode();
  // events is not cleared in between, so the first "password" is still that of the refused
  // attempt.
  EXPECT_EQ(services->events, (QStringList{u"password"_qs, u"password"_qs, u"leave"_qs, u"restart"_qs}));
}

V2LearningSession session(const char* json) { return V2LearningSession::fromJsonText(QByteArray(json)); }

// Files the abbreviation under "de" alone. The fake's abbreviation() takes the first entry
// whatever the language, so the tests do not depend on the locale for it.
std::unique_ptr<V2ExamModel> examModel(qint64 id, const char* abbreviation) {
  auto model = std::make_unique<V2ExamModel>();
  model->id = id;
  model->abbreviations.insert(u"de"_qs, QString::fromUtf8(abbreviation));
  return model;
}

// Three sessions for three cases. s-1 has a student and two known models, s-2 has no student and
// names model 9, which does not exist here, and s-3 counts as already started. The list therefore
// shows s-1 as row 0 and s-2 as row 1.
std::shared_ptr<FakeStationServices> stationWithTwoExams() {
  auto services = std::make_shared<FakeStationServices>();
  services->models.push_back(examModel(1, "GW"));
  services->models.push_back(examModel(2, "B"));
  services->sessions.push_back(session(
      R"({"id": "s-1", "language_id": "en", "exam_model_ids": [1, 2],
          "student": {"firstname": "Lena", "surname": "Muster", "birthday": "2007-03-14T23:00:00Z"}})"));
  services->sessions.push_back(session(R"({"id": "s-2", "exam_model_ids": [2, 9]})"));
  services->sessions.push_back(session(R"({"id": "s-3", "exam_model_ids": [1]})"));
  services->started.insert(u"s-3"_qs);
  return services;
}

TEST(ExamHomeTest, ShowsThePlannedExamsNotStartedHere) {
  auto services = stationWithTwoExams();
  ExamHomeController controller(services);
  // Watches the model for the whole test and aborts at the first breach of the item model rules,
  // for example rows that vanish during the refresh without the matching signals.
  QAbstractItemModelTester tester(controller.exams(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QAbstractItemModel* exams = controller.exams();
  ASSERT_EQ(exams->rowCount(), 2);
  EXPECT_EQ(exams->index(0, 0).data(PlannedExamsModel::NameRole).toString(), u"Lena Muster"_qs);
  EXPECT_EQ(exams->index(0, 0).data(PlannedExamsModel::ExamModelNamesRole).toString(), u"GW, B"_qs);
  // No student: a single blank; an id without a model on this station is skipped.
  EXPECT_EQ(exams->index(1, 0).data(PlannedExamsModel::NameRole).toString(), u" "_qs);
  EXPECT_EQ(exams->index(1, 0).data(PlannedExamsModel::ExamModelNamesRole).toString(), u"B"_qs);

  // The fake's load only records its call and leaves sessions alone, so changing the vector by
  // hand plays the part of a new answer from the server.
  services->sessions.clear();
  controller.refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.busy(); }, 2000));
  EXPECT_EQ(exams->rowCount(), 0);
}

TEST(ExamHomeTest, FirstShowInOrderAndARefreshFrameReloads) {
  auto services = stationWithTwoExams();
  ExamHomeController controller(services);
  controller.firstShow();
  // The second call must add nothing, or the list compared below would hold its entries twice.
  controller.firstShow();  // once per screen
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.busy(); }, 2000));
  EXPECT_EQ(services->events, (QStringList{u"channel station-token"_qs, u"locale de"_qs, u"sessions station-token"_qs,
                                           u"awake"_qs, u"delete station-token"_qs}));
  // Emptied so that the "sessions" entry awaited next can only come from the signal and not from
  // the first show.
  services->events.clear();
  emit services->socket.refreshRequested();
  ASSERT_TRUE(QTest::qWaitFor([&] { return services->events.contains(u"sessions station-token"_qs); }, 2000));
}

TEST(ExamHomeTest, SettingsAlwaysBehindThePasswordPowerOnlyWhenAsked) {
  const struct {
    bool promptOnExit;
    bool passwordRight;
    QStringList events;
  } rows[] = {
      {false, false, {u"password"_qs, u"sign off"_qs}},
      {true, false, {u"password"_qs, u"password"_qs}},
      {true, true, {u"password"_qs, u"settings"_qs, u"password"_qs, u"sign off"_qs}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.events.join(u", "_qs).toStdString());
    auto services = stationWithTwoExams();
    services->computer.passwordPromptOnExitApp = row.promptOnExit;
    services->passwordRight = row.passwordRight;
    ExamHomeController controller(services);
    // Both actions run in turn and share one list. In the first row the only prompt belongs to the
    // settings and is refused, then powerOff() signs off without asking. In the second row both
    // prompts are refused, so neither action follows.
    controller.openSettings();
    controller.powerOff();
    EXPECT_EQ(services->events, row.events);
  }
}

TEST(ExamHomeTest, BirthdayCheckInLocalTimeThenGreetingAndStart) {
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
  auto services = stationWithTwoExams();
  services->computer.birthdayPromptOnStart = true;
  ExamHomeController controller(services);
  QSignalSpy asked(&controller, &ExamHomeController::birthdayRequested);
  QSignalSpy wrong(&controller, &ExamHomeController::wrongBirthday);

  QSignalSpy opened(&controller, &ExamHomeController::greetingOpened);

  // With the birthday prompt switched on, opening only asks: the greeting stays closed until
  // confirmBirthday() gets the right date.
  controller.openExam(0);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0][0].toString(), u"s-1"_qs);
  EXPECT_EQ(controller.greetingSession(), QString());
  // Sent as 23:00 UTC on the 14th: the 15th in Vienna.
  controller.confirmBirthday(u"s-1"_qs, QDate(2007, 3, 14));
  EXPECT_EQ(wrong.size(), 1);
  // 23:00 UTC on 14 March plus the one hour of Vienna's winter time is midnight on the 15th. A
  // check against the UTC date would accept the 14th instead. The expectation holds where the
  // local zone is at least one hour ahead of UTC.
  controller.confirmBirthday(u"s-1"_qs, QDate(2007, 3, 15));
  EXPECT_EQ(controller.greetingSession(), u"s-1"_qs);
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(controller.greetingName(), u"Lena Muster"_qs);
  EXPECT_EQ(controller.greetingModels().size(), 2);
  // The language comes from the session's language_id, so the learner is greeted in it once the
  // birthday is right.
  EXPECT_TRUE(services->events.contains(u"locale en"_qs));

  controller.startExam();
  EXPECT_EQ(controller.greetingSession(), QString());
  EXPECT_TRUE(services->events.contains(u"start s-1 with 2 models"_qs));
  // The delayed step is requested last, after the exam has started. The fake only stores it, so
  // nothing of it runs here.
  EXPECT_EQ(services->events.back(), u"after 5000"_qs);

  // Without a student the check is skipped; a missing model keeps the exam from starting.
  QSignalSpy nothing(&controller, &ExamHomeController::nothingDrawn);
  // The birthday prompt is still switched on, so asked staying at 1 is due to the absent student
  // alone.
  controller.openExam(1);
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(controller.greetingSession(), u"s-2"_qs);
  controller.startExam();
  // drawable is still true, so it is model 9 that stops the start. No exam begins with only the
  // models that were found, and the greeting stays open.
  EXPECT_EQ(nothing.size(), 1);
  EXPECT_EQ(controller.greetingSession(), u"s-2"_qs);
}

// The list is made anew on every refresh: the greeting holds its session, not its row.
TEST(ExamHomeTest, ARefreshUnderTheGreetingStartsTheGreetedLearnersExam) {
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
  // In each row s-1 is greeted first and the list is then replaced. "moved down" puts s-4 in row
  // 0, so a start by row number would give the learner someone else's exam.
  const struct {
    const char* name;
    std::vector<const char*> sessions;  // after the refresh
    QString started;                    // empty: the greeting closed, nothing started
  } rows[] = {
      {"kept", {R"({"id": "s-1", "exam_model_ids": [1]})", R"({"id": "s-2", "exam_model_ids": [2]})"}, u"s-1"_qs},
      {"moved down", {R"({"id": "s-4", "exam_model_ids": [2]})", R"({"id": "s-1", "exam_model_ids": [1]})"}, u"s-1"_qs},
      {"removed", {R"({"id": "s-2", "exam_model_ids": [2]})"}, QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto services = stationWithTwoExams();
    ExamHomeController controller(services);
    QSignalSpy gone(&controller, &ExamHomeController::greetedExamGone);
    // The birthday prompt is off by default here, so this leads straight to the greeting although
    // s-1 has a student.
    controller.openExam(0);
    ASSERT_EQ(controller.greetingSession(), u"s-1"_qs);
    services->sessions.clear();
    for (const char* json : row.sessions) services->sessions.push_back(session(json));
    controller.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.busy(); }, 2000));
    EXPECT_EQ(controller.greetingSession(), row.started);
    // The signal comes only when the greeted session has left the list, and then once; in the
    // other rows the greeting stays as it was.
    EXPECT_EQ(gone.size(), row.started.isEmpty() ? 1 : 0);
    services->events.clear();
    controller.startExam();
    // Looks for a start of any session, so that after "removed" a start of s-2 in place of s-1
    // would be noticed too.
    const bool startedOne = std::any_of(services->events.begin(), services->events.end(),
                                        [](const QString& event) { return event.startsWith(u"start "_qs); });
    EXPECT_EQ(startedOne, !row.started.isEmpty());
    if (!row.started.isEmpty()) {
      // s-1 had two models when it was greeted and has one after the refresh. The 1 shows that the
      // start uses the new session and not a copy kept from before.
      EXPECT_TRUE(services->events.contains(u"start s-1 with 1 models"_qs));
    }
  }
}

TEST(ExamHomeTest, ThePickerTakesGermanDatesFrom1900ToToday) {
  ExamHomeController controller(stationWithTwoExams());
  EXPECT_EQ(controller.pickableDate(u"15.03.2007"_qs), QDate(2007, 3, 15));
  // In turn: another date format, a day that does not exist, the last day before the lower limit,
  // and no entry. Each gives an invalid date and not a corrected one.
  for (const QString& typed : {u"2007-03-15"_qs, u"31.02.2007"_qs, u"31.12.1899"_qs, QString()})
    EXPECT_FALSE(controller.pickableDate(typed).isValid()) << typed.toStdString();
  // Tomorrow is written in the accepted format, so it can fail only for lying in the future.
  EXPECT_FALSE(controller.pickableDate(DateTime::now().date().addDays(1).toString(u"dd.MM.yyyy"_qs)).isValid());
}

TEST(ExamSettingsTest, TheThreeActions) {
  auto services = stationWithTwoExams();
  ExamSettingsController settings(services);
  settings.signOffStation();
  // "code " with nothing after it is the token being replaced by an empty one, which has to happen
  // before the restart.
  EXPECT_EQ(services->events, (QStringList{u"code "_qs, u"restart"_qs}));
  services->events.clear();
  settings.deactivate();
  // Deactivating leaves two seconds before the process ends, while exitApp() below asks for no
  // delay.
  EXPECT_EQ(services->events, (QStringList{u"deactivate"_qs, u"exit after 2000"_qs}));
  services->events.clear();
  settings.exitApp();
  EXPECT_EQ(services->events, QStringList{u"exit after 0"_qs});
}

}  // namespace
}  // namespace morvik::test
