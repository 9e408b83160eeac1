/*
 * Checks the rules behind the question screen by calling them directly: shuffling answers,
 * choosing the next page, recording and counting answers, the exam clock, the page dots and the
 * window layouts. The session tests share one path: pagesOf turns pairs of question id and state
 * into pages, and nextPage, recordAnswer and answeredCount read these together with the fixture's
 * catalogue, in which 101 is the additional question of main question 100. The layout and size
 * tests are tables that pair a window size with the expected results.
 */
#include "question_screen_fixture.h"

#include "answer_boxes.h"
#include "dot_indicator/dot_indicator_model.h"
#include "dot_indicator/scrolling_dots.h"
#include "question_answers.h"
#include "question_layout.h"
#include "question_session.h"

#include "provider/desktop_layout_option.h"

#include <QAbstractItemModelTester>

namespace morvik::test {
namespace {

// The first language sets the expected answer count, and the second must match it. The fixture's
// questions have three answers per language, so adding one to the first and removing one from the
// second gives the 4 and 2 of the message.
TEST_F(QuestionScreenTest, AnswerShuffleRefusesOddCountsAndKeepsLanguagesInStep) {
  V2Question five = question(1);
  five.questionContents[0].answers.resize(5);
  Rng rng(1);
  try {
    Answers::randomizeOrder(five, rng);
    // Reached when the call returns without throwing; the catch below then has no message to
    // check.
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Only 1–4 answers are supported; found 5.");
  }
  V2Question uneven = question(2);
  uneven.questionContents[0].answers.emplace_back();
  uneven.questionContents[1].answers.pop_back();
  try {
    Answers::randomizeOrder(uneven, rng);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Inconsistent answer counts: expected 4, found 2.");
  }
  V2Question* shared = q(102);
  // The question is shuffled in place, so each round starts from the order the last one left.
  // Whatever the order, a position must hold the same original answer in both languages, or the
  // translation would stand beside the wrong text.
  for (int round = 0; round < 5; ++round) {
    Answers::randomizeOrder(*shared, rng);
    for (size_t p = 0; p < 3; ++p)
      EXPECT_EQ(shared->questionContents[0].answers[p].originalIndex, shared->questionContents[1].answers[p].originalIndex);
  }
  // A language the question has no content for gives null, so callers have to check the result
  // before using it.
  EXPECT_EQ(Answers::dataByLanguageID(*shared, QStringLiteral("fr")), nullptr);
}

// Builds session pages in the order of the rows, each with an empty selection. The ids have to
// exist in the fixture's catalogue, because the page rules look up there how a main and its
// additional question belong together.
std::vector<SessionPage> pagesOf(QuestionScreenTest& test, std::vector<std::pair<qint64, AnswerState>> rows) {
  std::vector<SessionPage> pages;
  for (auto [id, state] : rows) pages.push_back({{test.services.catalogue->questionById(id), nullptr}, state, {}});
  return pages;
}

// Learning goes to the following page whatever its state and ends after the last. An exam looks
// for an open page after the current one, wraps round to the start, and leaves out the current
// page itself. An additional question is a target once its main is correct: in the last row 101 is
// open but its main 100 is not answered, and 102 is already answered, so there is no target.
TEST_F(QuestionScreenTest, NextPageRules) {
  using S = AnswerState;
  struct Row {
    const char* what;
    bool exam;
    std::vector<std::pair<qint64, AnswerState>> pages;
    int from;
    std::optional<int> target;
  };
  const std::vector<Row> rows = {
      {"learning goes on", false, {{102, S::correct}, {103, S::notAnswered}}, 0, 1},
      {"learning ends after the last page", false, {{102, S::notAnswered}, {103, S::notAnswered}}, 1, std::nullopt},
      {"exam comes back to a skipped page", true, {{102, S::notAnswered}, {103, S::correct}, {100, S::notAnswered}}, 2, 0},
      {"exam skips answered pages", true, {{102, S::wrong}, {103, S::notAnswered}, {100, S::correct}}, 0, 1},
      {"the only open page skipped ends", true, {{102, S::notAnswered}, {103, S::correct}}, 0, std::nullopt},
      {"an additional after a correct main", true, {{100, S::correct}, {101, S::notAnswered}}, 0, 1},
      {"no additional after an open main", true, {{100, S::notAnswered}, {101, S::notAnswered}, {102, S::wrong}}, 0,
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(nextPage(pagesOf(*this, row.pages), row.from, row.exam, *services.catalogue), row.target);
  }
}

TEST_F(QuestionScreenTest, AWrongMainFailsItsAdditionalOnlyInExams) {
  for (bool exam : {true, false}) {
    // The pages are built anew for each mode because recordAnswer changes them in place, including
    // pages other than the answered one.
    auto pages = pagesOf(*this, {{100, AnswerState::notAnswered}, {101, AnswerState::notAnswered}});
    recordAnswer(pages, 0, AnswerState::wrong, {true, false, false}, exam, *services.catalogue);
    // In an exam the wrong answer on page 0 also closes page 1 as wrong, so the additional
    // question is not offered afterwards. In learning it stays open.
    EXPECT_EQ(pages[1].state, exam ? AnswerState::wrong : AnswerState::notAnswered);
    EXPECT_EQ(pages[0].selection, (QList<bool>{true, false, false}));
  }
}

// In each row the count equals the number of pages that are no longer notAnswered. A main answered
// wrongly in an exam therefore adds two at once, since its additional question is closed with it.
TEST_F(QuestionScreenTest, AnsweredCountCountsAMainWithItsAdditional) {
  using S = AnswerState;
  struct Row {
    std::vector<std::pair<qint64, AnswerState>> pages;
    int count;
  };
  const std::vector<Row> rows = {
      {{{100, S::notAnswered}, {101, S::notAnswered}, {102, S::notAnswered}}, 0},
      {{{100, S::correct}, {101, S::notAnswered}, {102, S::notAnswered}}, 1},
      {{{100, S::correct}, {101, S::wrong}, {102, S::notAnswered}}, 2},
      {{{100, S::wrong}, {101, S::wrong}, {102, S::correct}}, 3},
  };
  for (const Row& row : rows) EXPECT_EQ(answeredCount(pagesOf(*this, row.pages), *services.catalogue), row.count);
}

TEST(QuestionClock, DurationAndRemainingTime) {
  // The extra second makes up for the clock cutting off milliseconds: one millisecond after the
  // start 1,800,999 ms are left, which still reads 30:00 and not 29:59.
  EXPECT_EQ(examDurationMilliseconds(1, false), 30 * 60 * 1000 + 1000);
  EXPECT_EQ(examDurationMilliseconds(2, true), 120 * 60 * 1000 + 1000);
  EXPECT_EQ(remainingTimeText(30 * 60 * 1000 + 999), u"30:00");
  // Minutes are not carried over into hours, and seconds have two digits. Time that has run out
  // stays at 0:00 instead of turning negative.
  EXPECT_EQ(remainingTimeText(75 * 60 * 1000 + 5000), u"75:05");
  EXPECT_EQ(remainingTimeText(-3000), u"0:00");
}

// A short list shows all its dots, the current one at 1.3. In a long one a window moves along:
// with 20 dots at offset 10 it covers indexes 8 to 13, where the dots shrink towards the edges and
// the last has scale 0, so it takes up a row without being visible.
TEST(ScrollingDots, VisibleDotsAndScales) {
  auto scales = [](int count, qreal offset) {
    std::vector<std::pair<int, qreal>> found;
    for (const VisibleDot& dot : visibleDots(count, offset)) found.emplace_back(dot.index, dot.scale);
    return found;
  };
  using P = std::vector<std::pair<int, qreal>>;
  EXPECT_EQ(scales(1, 0), (P{{0, 1.3}}));
  EXPECT_EQ(scales(3, 0), (P{{0, 1.3}, {1, 1}, {2, 1}}));
  const P twenty = scales(20, 10);
  ASSERT_EQ(twenty.size(), 6u);
  const std::vector<qreal> expected = {0.66, 1, 1.3, 1, 0.66, 0};
  for (size_t i = 0; i < twenty.size(); ++i) {
    EXPECT_EQ(twenty[i].first, int(8 + i));
    EXPECT_DOUBLE_EQ(twenty[i].second, expected[i]);
  }
  // The current dot stays in the third place.
  EXPECT_DOUBLE_EQ(visibleDots(20, 10)[2].centerX, 4 + 5 + 2 * 18);
  // Half of this width is 45, the centre of the current dot checked above, so that dot sits in the
  // middle of the indicator.
  EXPECT_DOUBLE_EQ(ScrollingDotsEffect::calculateSize(20).width, 90);
  EXPECT_DOUBLE_EQ(ScrollingDotsEffect::calculateSize(20).height, 10.4);
}

TEST(PageLists, DotsAndAnswerBoxesAreSoundModels) {
  DotIndicatorModel dots;
  // The tester listens to the model's signals and aborts on an inconsistent one, so it has to be
  // attached before the changes it is meant to check.
  QAbstractItemModelTester dotsTester(&dots, QAbstractItemModelTester::FailureReportingMode::Fatal);
  dots.setCount(20);
  dots.setStates(QList<int>(20, 2));
  dots.setOffset(10);
  // The rows are the visible dots and not the 20 pages, so row 2 stands for page 10 here.
  ASSERT_EQ(dots.rowCount(), 6);
  dots.setStates(QList<int>(20, 0));
  EXPECT_EQ(dots.data(dots.index(2), DotIndicatorModel::StateRole).toInt(), 0);  // the answer shows at once

  AnswerBoxes boxes;
  QAbstractItemModelTester boxesTester(&boxes, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The last field of a box is its place in the selection list, which can differ from its row when
  // some answers are left out. Row 1 carries place 2, so the third entry of the selection ticks
  // it.
  boxes.reset({{QStringLiteral("a"), {}, true, 0}, {QStringLiteral("c"), {}, true, 2}}, {false, false, true});
  EXPECT_FALSE(boxes.data(boxes.index(0), AnswerBoxes::SelectedRole).toBool());
  EXPECT_TRUE(boxes.data(boxes.index(1), AnswerBoxes::SelectedRole).toBool());
  boxes.setSelection({true, false, false});
  EXPECT_TRUE(boxes.data(boxes.index(0), AnswerBoxes::SelectedRole).toBool());
}

// The official flag overrides the window size: 800x1000 gives the panel without it and the
// official layout with it.
TEST(QuestionLayouts, WindowsChooseTheirArrangement) {
  struct Row {
    qreal width, height;
    bool official;
    QuestionLayout layout;
  };
  const std::vector<Row> rows = {
      {800, 1000, false, QuestionLayout::panel},  {1200, 700, false, QuestionLayout::wide},
      {1200, 850, false, QuestionLayout::wide},   {1500, 900, false, QuestionLayout::wide},
      {900, 500, false, QuestionLayout::compact}, {800, 1000, true, QuestionLayout::official},
  };
  for (const Row& row : rows) EXPECT_EQ(chooseQuestionLayout(row.official, row.width, row.height), row.layout);
  EXPECT_TRUE(CrossCheckState::isOfficialLayout(DesktopLayoutOptions::ONLY_OFFICIAL_EXAM, QuestionScreenMode::nuvraExam));
  EXPECT_FALSE(CrossCheckState::isOfficialLayout(DesktopLayoutOptions::NEVER, QuestionScreenMode::nuvraExam));
  // 556.8 is 12/40 of 1856, which is the window width less 64.
  EXPECT_DOUBLE_EQ(officialProgressWidth(12, 40, 1920), 556.8);
}

// Only the compact window wider than high moves the question block under the picture; side by
// side the picture part takes two fifths (compact) or half (wide) of the width beside the gap.
TEST(QuestionLayouts, CompactLandscapeAndPicturePart) {
  struct Row {
    qreal width, height;
    QuestionLayout layout;
    bool compactLandscape;
    qreal picturePart;
  };
  // The gap grows with the width, 16 at 1024 and 14.0625 at 900, but stops at 32: the 2400 row
  // uses 32 where the formula would give 37.5.
  const qreal gap900 = 16 * 900.0 / 1024, gap1200 = 16 * 1200.0 / 1024;
  const std::vector<Row> rows = {
      {900, 500, QuestionLayout::compact, true, (900 - gap900) * 0.4},
      {1200, 599, QuestionLayout::compact, true, (1200 - gap1200) * 0.4},
      {1200, 600, QuestionLayout::wide, false, (1200 - gap1200) * 0.5},
      {1200, 700, QuestionLayout::wide, false, (1200 - gap1200) * 0.5},
      {2400, 1000, QuestionLayout::wide, false, (2400 - 32) * 0.5},
      {500, 900, QuestionLayout::panel, false, 0},
      {599, 599, QuestionLayout::panel, false, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chooseQuestionLayout(false, row.width, row.height), row.layout) << row.width << "x" << row.height;
    EXPECT_EQ(isCompactLandscape(row.width, row.height), row.compactLandscape) << row.width << "x" << row.height;
    // A panel window has no picture part beside the question, so the 0 in those rows only fills
    // the column.
    if (row.layout != QuestionLayout::panel) {
      EXPECT_DOUBLE_EQ(picturePartWidth(row.width, row.layout), row.picturePart) << row.width << "x" << row.height;
    }
  }
}

TEST(QuestionLayouts, SizesFollowTheWindow) {
  struct Row {
    qreal width, height;
    qreal unit, usable, textScale, gapScale;
  };
  const std::vector<Row> rows = {
      {1920, 1080, 1, 994, 1.4, 1.875},
      {1280, 800, 800.0 / 1080, 714, 1.25, 1.25},
      {800, 540, 0.5, 454, 1.0, 800.0 / 1024},
      {400, 3240, 3, 3154, 1.0, 0.5},
      {2400, 600, 600.0 / 1080, 514, 1.4, 2.0},
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(officialUnit(row.height), row.unit) << row.height;
    EXPECT_DOUBLE_EQ(officialUsableHeight(row.height), row.usable) << row.height;
    EXPECT_DOUBLE_EQ(contentTextScale(row.width), row.textScale) << row.width;
    EXPECT_DOUBLE_EQ(contentGapScale(row.width), row.gapScale) << row.width;
  }
}

// The picture is about 227.5 high at this width, which leaves about 672.5 below it. That space is
// the least the opened panel takes, and start is the share of the way from minHeight to maxHeight
// at which the panel first appears.
TEST(QuestionLayouts, PanelStartsAtThePicturesLowerEdge) {
  const qreal ratio = 945.0 / 430;
  const qreal width = 500, height = 900, imageHeight = width / ratio;
  // Content shorter than the space under the picture: fully open there, no snap point.
  const PanelGeometry shortPanel = panelGeometry(width, height, ratio, true, 200, 0);
  EXPECT_DOUBLE_EQ(shortPanel.maxHeight, height - imageHeight);
  EXPECT_DOUBLE_EQ(shortPanel.start, 1);
  EXPECT_FALSE(shortPanel.snap);
  // Taller content: open at its own height (plus the inset), starting at the picture's edge.
  const PanelGeometry tallPanel = panelGeometry(width, height, ratio, true, 800, 10);
  EXPECT_DOUBLE_EQ(tallPanel.maxHeight, 810);
  const qreal shown = tallPanel.minHeight + (tallPanel.maxHeight - tallPanel.minHeight) * tallPanel.start;
  EXPECT_DOUBLE_EQ(shown, height - imageHeight);
  ASSERT_TRUE(tallPanel.snap);
  EXPECT_DOUBLE_EQ(*tallPanel.snap, tallPanel.start);
  // With the panel at its lowest the picture grows to fill the height above it, but does not get
  // narrower than the window.
  EXPECT_DOUBLE_EQ(panelPictureWidth(width, height, ratio, tallPanel, 0), std::max(width, (height - tallPanel.minHeight) * ratio));
}

}  // namespace
}  // namespace morvik::test
