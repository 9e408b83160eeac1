/*
 * Checks the question screen's controller from preparation to the result: how it announces a
 * session, finishes or leaves it, and runs the exam clock. Most tests get a prepared controller
 * from screen(), call start() and then next() or tick(). Outcomes are read from the fixture's fake
 * services, which record events in order, request bodies and opened result pages; tests that loop
 * over cases clear these records first, or counts would include the previous case.
 */
#include "question_screen_fixture.h"

#include "exam_question_result_data.h"

#include <QSignalSpy>

namespace morvik::test {
namespace {

using Mode = QuestionScreenMode;

// Searching from position 0 alone makes this a test for the beginning of the event, so a prefix
// found further in does not match.
std::vector<std::string> prefixed(const std::vector<std::string>& events, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& event : events)
    if (event.rfind(prefix, 0) == 0) found.push_back(event);
  return found;
}

TEST_F(QuestionScreenTest, ALearningSessionIsAnnouncedWithoutQuestions) {
  auto controller = screen(Mode::nuvra, {102, 103});
  controller->start();
  const auto posts = services.sent("POST student session");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["type"], "learning");
  EXPECT_TRUE(posts[0]["questions"].empty());
  EXPECT_EQ(posts[0]["language_id"], "de");
  EXPECT_TRUE(controller->hasSession());
  EXPECT_FALSE(controller->creatingSession());
}

TEST_F(QuestionScreenTest, AnExamSessionCarriesEveryPageAsShown) {
  auto controller = screen(Mode::nuvraExam, {102, 103}, QStringLiteral("simulated_exam"), {7, 3, 7});
  controller->start();
  const auto posts = services.sent("POST student session");
  ASSERT_EQ(posts.size(), 1u);
  // The models were given as 7, 3, 7 and are sent once each in ascending order.
  EXPECT_EQ(posts[0]["exam_model_ids"], nlohmann::ordered_json::parse("[3, 7]"));
  ASSERT_EQ(posts[0]["questions"].size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The expected order is read from the controller's own pages, so the test holds whichever
    // order the answers are shown in.
    const V2Question& shown = *controller->pages()[i].question.question;
    nlohmann::ordered_json order = nlohmann::ordered_json::array();
    for (const auto& answer : shown.questionContents[0].answers) order.push_back(answer.originalIndex);
    EXPECT_EQ(posts[0]["questions"][i]["question_id"], shown.id);
    EXPECT_EQ(posts[0]["questions"][i]["exam_model_id"], 3);
    EXPECT_EQ(posts[0]["questions"][i]["answers_order"], order);
  }
}

TEST_F(QuestionScreenTest, TheStationStartsItsSessionWithItsPassMark) {
  struct Row {
    qint64 passed;
    bool open;
    int mark;
    size_t posts;
  };
  // A computer whose own mark is 0 gets 80; with 70 it keeps 70. The second row also continues an
  // open session, so nothing is announced and the start goes to open1 instead of the new s1.
  for (const Row& row : std::vector<Row>{{0, false, 80, 1}, {70, true, 70, 0}}) {
    services.events.clear();
    services.bodies.clear();
    services.station = true;
    services.computer.passedPercentage = row.passed;
    auto controller = screen(Mode::officialExam, {102}, QStringLiteral("simulated_exam"));
    if (row.open) {
      auto open = std::make_shared<V2LearningSession>();
      open->id = QStringLiteral("open1");
      controller->setOpenLearningSession(open);
    }
    controller->start();
    EXPECT_EQ(services.sent("POST station session").size(), row.posts);
    const auto starts = services.sent("PATCH station start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["passed_percentage"], row.mark);
    EXPECT_EQ(controller->passPercentage(), row.mark);
    EXPECT_EQ(prefixed(services.events, "PATCH station start").front(),
              row.open ? "PATCH station start open1" : "PATCH station start s1");
    EXPECT_TRUE(controller->hasSession());
  }
}

TEST_F(QuestionScreenTest, AFailedAnnouncementLeavesTheScreenUsableWithoutFinish) {
  services.failSession = true;
  auto controller = screen(Mode::nuvra, {102});
  QSignalSpy failed(controller.get(), &QuestionScreenController::failed);
  controller->start();
  EXPECT_EQ(failed.size(), 1);
  EXPECT_FALSE(controller->hasSession());
  EXPECT_FALSE(controller->creatingSession());
  // Page 0 is the last page here, so this ends the run: the result still opens, but with no
  // session there is nothing to finish.
  controller->next(0);
  EXPECT_EQ(services.results.size(), 1u);
  EXPECT_TRUE(services.sent("PATCH student finish").empty());
}

TEST_F(QuestionScreenTest, AStationsFailedAnnouncementAsksToLeave) {
  services.station = true;
  services.failSession = true;
  auto controller = screen(Mode::officialExam, {102}, QStringLiteral("simulated_exam"));
  QSignalSpy failed(controller.get(), &QuestionScreenController::stationSessionFailed);
  // A station reports the failure through its own signal, and no start request may follow, as
  // there is no session to start.
  controller->start();
  EXPECT_EQ(failed.size(), 1);
  EXPECT_TRUE(services.sent("PATCH station start").empty());
}

TEST_F(QuestionScreenTest, EndingOpensTheResultOnceAndFinishesTheSession) {
  auto controller = screen(Mode::nuvra, {102, 103});
  controller->start();
  controller->next(0);
  EXPECT_EQ(controller->currentPage(), 1);
  controller->next(1);
  controller->backToHomePressed();  // the exit confirmed after the end changes nothing
  ASSERT_EQ(services.results.size(), 1u);
  const PageRoute& result = services.results[0];
  EXPECT_EQ(result.page, u"QuestionResultScreen");
  EXPECT_TRUE(result.properties.value(QStringLiteral("finishedSession")).toBool());
  EXPECT_EQ(result.properties.value(QStringLiteral("learningSession")).toString(), u"s1");
  const auto data = result.properties.value(QStringLiteral("resultData")).value<ExamQuestionResultData>();
  EXPECT_EQ(data.passPercentage, 80);
  EXPECT_EQ(data.questions.size(), 2u);
  EXPECT_EQ(prefixed(services.events, "PATCH student finish"), (std::vector<std::string>{"PATCH student finish s1"}));
}

TEST_F(QuestionScreenTest, ConfirmedExitShowsAnUnfinishedResult) {
  auto controller = screen(Mode::nuvra, {102, 103});
  // The route id must be set before start(), which registers the guard for the back action under
  // it.
  controller->setProperty("routeId", 5);
  controller->start();
  EXPECT_EQ(services.events.front(), "guard 5");
  QSignalSpy exit(controller.get(), &QuestionScreenController::exitDialogRequested);
  // Going back just asks for confirmation; the result opens once the exit is confirmed through
  // backToHomePressed().
  services.back();  // Esc or the back action
  ASSERT_EQ(exit.size(), 1);
  EXPECT_FALSE(exit[0][0].toBool());
  controller->backToHomePressed();
  ASSERT_EQ(services.results.size(), 1u);
  EXPECT_FALSE(services.results[0].properties.value(QStringLiteral("finishedSession")).toBool());
}

TEST_F(QuestionScreenTest, ExamClockAndTimeOutPerStation) {
  constexpr qint64 opened = 1'000'000'000'000'000;
  qint64 now = opened;
  // The clock counts in microseconds, and the lambda reads now by reference, so assigning to it
  // moves the time.
  ScopedDateTimeClock clock([&now] { return now; });
  for (bool station : {false, true}) {
    now = opened;
    services.station = station;
    services.events.clear();
    services.results.clear();
    auto controller = screen(Mode::nuvraExam, {102, 103}, QStringLiteral("simulated_exam"));
    now += 5'000;  // the first frame
    // The end lies one second beyond the 30 minutes, so 5 ms after opening 30:00.995 is left and
    // shown as 30:00.
    EXPECT_EQ(controller->remainingTime(), u"30:00");
    controller->start();
    QSignalSpy timedOut(controller.get(), &QuestionScreenController::timedOut);
    controller->tick();
    EXPECT_EQ(timedOut.size(), 0);
    now = opened + (30 * 60 + 2) * 1'000'000LL;
    controller->tick();
    controller->next(1);  // the clock racing the last next
    EXPECT_EQ(timedOut.size(), 1);
    EXPECT_EQ(controller->remainingTime(), u"0:00");
    // A station opens no result on a time-out: it sends one DELETE and returns to the first route.
    // Elsewhere an unfinished result opens.
    if (station) {
      EXPECT_TRUE(services.results.empty());
      EXPECT_EQ(prefixed(services.events, "DELETE").size(), 1u);
      EXPECT_EQ(services.events.back(), "first route");
      EXPECT_FALSE(controller->leaving());
    } else {
      ASSERT_EQ(services.results.size(), 1u);
      EXPECT_FALSE(services.results[0].properties.value(QStringLiteral("finishedSession")).toBool());
    }
  }
}

TEST_F(QuestionScreenTest, VoiceAssistantDoublesTheTime) {
  ScopedDateTimeClock clock(1'000'000'000'000'000);
  V2Student learner;
  learner.examWithVoiceAssistant = true;
  services.learner = std::move(learner);
  auto controller = screen(Mode::nuvraExam, {102}, QStringLiteral("simulated_exam"), {3, 7});
  // Two models at 30 minutes give 60, doubled to 120; the extra 1000 ms is the second added to the
  // end. The fixed clock's 10^15 microseconds are 10^12 milliseconds.
  EXPECT_EQ(controller->endTimeMilliseconds() - 1'000'000'000'000, 120 * 60 * 1000 + 1000);
}

TEST_F(QuestionScreenTest, PreparationErrorsAndMissingContent) {
  // The fifth answer has to be in place before screen(), because the count is checked during
  // prepare().
  q(103)->questionContents[0].answers.resize(5);
  auto refused = screen(Mode::nuvra, {102, 103});
  EXPECT_EQ(refused->preparationError(), u"Only 1–4 answers are supported; found 5.");
  refused->start();
  EXPECT_TRUE(services.events.empty());  // no session announced
  refused->leaveUnstarted();             // nor cancelled: straight back
  EXPECT_EQ(services.events, std::vector<std::string>{"first route"});

  services.german.id = QStringLiteral("fr");
  auto foreign = screen(Mode::nuvra, {102});
  // The questions have no French content, yet the page is still built, with four selection
  // entries.
  EXPECT_EQ(foreign->pages()[0].selection.size(), 4);
  services.hasLanguage = false;
  EXPECT_TRUE(screen(Mode::nuvra, {102})->languageMissing());
}

TEST_F(QuestionScreenTest, QuestionsByIdFromTheNamedRoute) {
  QuestionScreenController controller(services);
  // Ids arrive as properties here instead of through setRequest(). 999 is not in the catalogue and
  // is skipped, which leaves two pages.
  controller.setProperty("questions", QVariantList{102, 999, 103});
  controller.setProperty("shuffle", false);
  controller.prepare();
  EXPECT_EQ(controller.pageCount(), 2);
}

}  // namespace
}  // namespace morvik::test
