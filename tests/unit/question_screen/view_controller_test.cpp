/*
 * Drives the controller of a single question page as the view would, with clicks and keys, and
 * checks the selection, the button and the answer records that reach the fake services. A test
 * creates a screen controller, usually starts it for a learning session, builds a page on it and
 * takes the page down with reset, because leaving a page and destroying it are both moments at
 * which a record may be sent. The screen keeps the state and selection of its pages, so a page
 * built again picks up from there.
 */
#include "question_screen_fixture.h"

#include "question_view_controller.h"

namespace morvik::test {
namespace {

using Mode = QuestionScreenMode;

class QuestionViewTest : public QuestionScreenTest {
 protected:
  // Sets the screen and the index before build, which sets the page up from them. The page refers
  // to the screen without owning it, so the screen has to outlive it; the tests declare the screen
  // first for that reason.
  std::unique_ptr<QuestionViewController> view(QuestionScreenController& screen, int index) {
    auto controller = std::make_unique<QuestionViewController>();
    controller->setProperty("screen", QVariant::fromValue(&screen));
    controller->setProperty("index", index);
    controller->build();
    return controller;
  }
  // Ticks the correct answers of the page's question as shown.
  void selectCorrect(QuestionViewController& page, const V2Question& question) {
    // The screen may have shuffled the answers, so the correct ones are found by their shown
    // position, which is also what clickedAnswer expects.
    const auto& answers = question.questionContents[0].answers;
    for (size_t p = 0; p < answers.size(); ++p)
      if (answers[p].correct) page.clickedAnswer(int(p));
  }
};

TEST_F(QuestionViewTest, KeyTable) {
  auto screen = this->screen(Mode::nuvra, {102, 103});
  screen->start();
  auto page = view(*screen, 0);
  struct Row {
    int key;
    int modifiers;
    QList<bool> selection;
  };
  // The rows run one after another on the same page, so each expected selection builds on the row
  // before. Digits and letters toggle the same answers: B ticks the second, and C in the last row
  // unticks the third that the keypad 3 had ticked.
  const std::vector<Row> rows = {
      {Qt::Key_1, 0, {true, false, false}},
      {Qt::Key_B, 0, {true, true, false}},
      {Qt::Key_3, Qt::KeypadModifier, {true, true, true}},
      {Qt::Key_A, Qt::ControlModifier, {true, true, true}},  // a held modifier: nothing
      {Qt::Key_4, 0, {true, true, true}},                    // no fourth answer
      {Qt::Key_C, 0, {true, true, false}},
  };
  for (const Row& row : rows) {
    page->handleKey(row.key, row.modifiers);
    EXPECT_EQ(page->selection(), row.selection) << row.key;
  }
  // The screen already holds the selection before the check, so it is not lost when the page is
  // taken down.
  EXPECT_EQ(screen->pages()[0].selection, (QList<bool>{true, true, false}));
  page->handleKey(Qt::Key_Space, 0);  // the check
  EXPECT_TRUE(page->revealed());
  page->handleKey(Qt::Key_A, 0);
  EXPECT_EQ(page->selection(), (QList<bool>{true, true, false}));  // checked: answers stay
  page->handleKey(Qt::Key_Left, 0);                                 // first page: nothing
  EXPECT_EQ(screen->currentPage(), 0);
  page->handleKey(Qt::Key_Right, 0);
  EXPECT_EQ(screen->currentPage(), 1);
}

TEST_F(QuestionViewTest, LearningSendsOneRecordWhenThePageIsLeft) {
  // The clock counts microseconds, so 4'000'000 is four seconds. The lambda reads this variable by
  // reference, and time passes only where the test adds to it.
  qint64 now = 1'000'000'000'000'000;
  ScopedDateTimeClock clock([&now] { return now; });
  auto screen = this->screen(Mode::nuvra, {102, 103});
  screen->start();
  auto page = view(*screen, 0);
  EXPECT_EQ(page->buttonLabel(), QuestionViewController::skipLabel);
  page->clickedAnswer(1);  // wrong
  EXPECT_EQ(page->buttonLabel(), QuestionViewController::checkLabel);
  now += 4'000'000;
  page->revealClicked();
  EXPECT_EQ(page->buttonTone(), QuestionViewController::failureTone);
  EXPECT_EQ(page->buttonLabel(), QuestionViewController::nextLabel);
  // The record waits after the check because the time spent on reviewing the answer is not known
  // until the page is left.
  EXPECT_TRUE(services.sent("POST answers").empty());
  EXPECT_EQ(screen->pages()[0].state, AnswerState::wrong);
  now += 2'500'000;
  page->revealClicked();  // "Nächste Frage"
  page.reset();  // taken down: nothing more
  const auto posts = services.sent("POST answers");
  ASSERT_EQ(posts.size(), 1u);
  const auto& record = posts[0]["answers"][0];
  EXPECT_EQ(record["correct"], false);
  EXPECT_EQ(record["question_id"], screen->pages()[0].question.question->id);
  // The 4.0 seconds run up to the check and the 2.5 from the check to leaving the page. The two
  // are kept apart, so the review does not lengthen the answer time.
  EXPECT_DOUBLE_EQ(record["answer_time_seconds"].get<double>(), 4.0);
  EXPECT_DOUBLE_EQ(record["review_time_seconds"].get<double>(), 2.5);
  EXPECT_TRUE(record["exam_model_id"].is_null());
  EXPECT_EQ(record["learning_session_id"], "s1");
  EXPECT_EQ(screen->currentPage(), 1);
}

// The session id is taken when the record is sent and not at the check: here the check comes
// before start, yet the record carries "s1". Destroying the page sends what is still pending.
TEST_F(QuestionViewTest, TeardownSendsAPendingRecordWithTheLateSession) {
  auto screen = this->screen(Mode::nuvra, {102, 103});
  auto page = view(*screen, 0);
  selectCorrect(*page, *screen->pages()[0].question.question);
  page->revealClicked();  // checked before the session arrived
  EXPECT_TRUE(page->isCorrect());
  EXPECT_EQ(page->buttonTone(), QuestionViewController::successTone);
  screen->start();
  page.reset();
  const auto posts = services.sent("POST answers");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["answers"][0]["correct"], true);
  EXPECT_EQ(posts[0]["answers"][0]["learning_session_id"], "s1");
  // Built again for the checked page: shown checked, nothing pending.
  auto again = view(*screen, 0);
  EXPECT_TRUE(again->revealed());
  EXPECT_FALSE(again->hasPendingAnswer());
  again.reset();
  // Taking down the rebuilt page must not send the same answer a second time.
  EXPECT_EQ(services.sent("POST answers").size(), 1u);
}

TEST_F(QuestionViewTest, QuittingDeliversAPendingRecordBeforeTheLoopEnds) {
  // The delayed reply shows that sendBeforeQuit waits: the delivery is already counted when the
  // call returns, although the test runs no event loop of its own in between.
  services.answersDelay = std::chrono::milliseconds(200);
  auto screen = this->screen(Mode::nuvra, {102, 103});
  screen->start();
  auto page = view(*screen, 0);
  page->clickedAnswer(0);
  page->revealClicked();
  ASSERT_TRUE(page->hasPendingAnswer());
  page->sendBeforeQuit();
  EXPECT_EQ(services.sent("POST answers").size(), 1u);
  EXPECT_EQ(services.answersDelivered, 1);
  page.reset();  // the teardown after it sends nothing more
  EXPECT_EQ(services.sent("POST answers").size(), 1u);
}

// With nothing ticked the button skips: the page stays open for a later visit, and neither the
// click nor the teardown creates a record.
TEST_F(QuestionViewTest, SkippingSendsNothing) {
  auto screen = this->screen(Mode::nuvra, {102, 103});
  screen->start();
  auto page = view(*screen, 0);
  page->revealClicked();
  page.reset();
  EXPECT_TRUE(services.sent("POST answers").empty());
  EXPECT_EQ(screen->currentPage(), 1);
  EXPECT_EQ(screen->pages()[0].state, AnswerState::notAnswered);
}

TEST_F(QuestionViewTest, AnExamSendsAtTheCheckAndMovesOn) {
  for (bool station : {false, true}) {
    // The station flag decides which of the two endpoints receives the answer. The logs are
    // cleared because the services are shared by both rounds and the counts below start from zero.
    services.station = station;
    services.events.clear();
    services.bodies.clear();
    auto screen = this->screen(Mode::nuvraExam, {102, 103}, QStringLiteral("simulated_exam"));
    screen->start();
    auto page = view(*screen, 0);
    page->clickedAnswer(0);
    EXPECT_EQ(page->buttonLabel(), QuestionViewController::nextLabel);
    page->revealClicked();
    // The answer is neither praised nor marked as wrong in an exam; the button keeps its neutral
    // tone and the screen moves on at once. That leaves no review, so the review time is null.
    EXPECT_EQ(page->buttonTone(), QuestionViewController::primaryTone);
    EXPECT_EQ(screen->currentPage(), 1);
    const auto posts = services.sent(station ? "POST station answer" : "POST answers");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(posts[0]["answers"][0]["review_time_seconds"].is_null());
    EXPECT_EQ(posts[0]["answers"][0]["exam_model_id"], 3);
    page.reset();
    EXPECT_EQ(services.sent(station ? "POST station answer" : "POST answers").size(), 1u);
    EXPECT_EQ(services.sent(station ? "POST answers" : "POST station answer").size(), 0u);
  }
}

TEST_F(QuestionViewTest, CorrectPreviewListsTheCorrectAnswersAndSendsNothing) {
  auto screen = this->screen(Mode::nuvraCorrectPreview, {102});
  screen->start();
  auto page = view(*screen, 0);
  EXPECT_TRUE(page->revealed());
  // Question 102 has three answers, two of them correct; the wrong one gets no row.
  EXPECT_EQ(page->answers()->rowCount(), 2);
  EXPECT_EQ(page->buttonLabel(), QuestionViewController::nextLabel);
  page->revealClicked();
  page.reset();
  EXPECT_TRUE(services.sent("POST answers").empty());
  // Leaving the only page ends the session, which shows up as a single result even though no
  // answer was sent.
  EXPECT_EQ(services.results.size(), 1u);
}

TEST_F(QuestionViewTest, SecondLanguageAndOfficialFooter) {
  V2Student learner;
  learner.firstname = QStringLiteral("Anna");
  learner.surname = QStringLiteral("Berg");
  learner.secondaryLanguageID = QStringLiteral("en");
  // The learner has to be in place before the screen and page are built, since the page takes the
  // second language and the name from there.
  services.learner = std::move(learner);
  auto screen = this->screen(Mode::nuvra, {102});
  auto page = view(*screen, 0);
  EXPECT_EQ(page->secondaryQuestionText(), u"Q102");
  const QModelIndex first = page->answers()->index(0);
  EXPECT_TRUE(page->answers()->data(first, AnswerBoxes::SecondaryTextRole).toString().startsWith(u"en102-"));
  EXPECT_EQ(page->officialLearnerName(), u"Anna Berg");
  EXPECT_EQ(page->officialExamModules(), u"");
}

}  // namespace
}  // namespace morvik::test

namespace morvik::test {
namespace {

// Without content in the learner's languages a page offers nothing to choose: answer keys and
// the check do nothing, and Space only skips it.
TEST_F(QuestionViewTest, APageWithoutContentCanOnlyBeSkipped) {
  // The questions have no French content, so making this the main language leaves the page without
  // any text to show.
  services.german.id = QStringLiteral("fr");
  auto screen = this->screen(Mode::nuvra, {102, 103});
  screen->start();
  auto page = view(*screen, 0);
  ASSERT_TRUE(page->contentMissing());
  // The keys cover both the digits and the letters, and the click below covers the pointer.
  for (const int key : {Qt::Key_1, Qt::Key_B, Qt::Key_3}) page->handleKey(key, 0);
  page->clickedAnswer(0);
  EXPECT_FALSE(page->anySelected());
  page->handleKey(Qt::Key_Space, 0);
  EXPECT_FALSE(page->revealed());
  EXPECT_EQ(screen->currentPage(), 1);
  page.reset();
  EXPECT_TRUE(services.sent("POST answers").empty());
}

}  // namespace
}  // namespace morvik::test
