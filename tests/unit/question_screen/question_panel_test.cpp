/*
 * Checks a panel that slides over a question's picture: first the two rules for where a released
 * panel rests and how a drag is split, then the panel object itself. Positions run from 0,
 * collapsed, to 1, fully open. For a glide the panel emits animationRequested with a target
 * position, and the tests play the animation's part by calling setPosition().
 */
#include "question_layout.h"
#include "question_panel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace morvik::test {
namespace {

constexpr qreal kRatio = 945.0 / 430;

TEST(QuestionPanelRules, ReleasedPanelRestsAtTheNearestStopOrFlingsToTheNext) {
  struct Row {
    qreal position, velocity;
    std::optional<qreal> snap;
    bool snapping;
    std::optional<qreal> rest;
  };
  // The stops are 0, the snap position if there is one, and 1. At rest the nearest wins, so 0.4
  // goes to 0.5, but to 0 when the snap is 1; at a speed of 900 the next stop in that direction
  // wins. Without snapping there is no target.
  const std::vector<Row> rows = {
      {0.2, 0, 0.5, true, 0},        {0.4, 0, 0.5, true, 0.5},     {0.8, 0, 0.5, true, 1},
      {0.6, 0, std::nullopt, true, 1}, {0.2, 900, 0.5, true, 0.5}, {0.6, 900, 0.5, true, 1},
      {0.6, -900, 0.5, true, 0.5},   {0.4, -900, 0.5, true, 0},    {0.4, 0, 1.0, true, 0},
      {0.4, 900, 0.5, false, std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(panelRestingPosition(row.position, row.velocity, row.snap, row.snapping), row.rest)
        << row.position << " at " << row.velocity;
}

TEST(QuestionPanelRules, DragOpensThePanelBeforeScrollingAndScrollsBackBeforeClosing) {
  struct Row {
    qreal position, contentY, dy;
    PanelDragStep step;
  };
  // A 200-point span and 300 points of content to scroll.
  const std::vector<Row> rows = {
      {0.5, 0, -50, {0.75, 0}},   {0.5, 0, -150, {1, 50}},   {1, 0, -400, {1, 300}},
      {1, 100, 60, {1, 40}},      {1, 100, 140, {0.8, 0}},   {0.5, 0, 500, {0, 0}},
  };
  for (const Row& row : rows) {
    const PanelDragStep step = panelDragStep(row.position, 200, row.contentY, 300, row.dy);
    EXPECT_DOUBLE_EQ(step.position, row.step.position) << row.dy;
    EXPECT_DOUBLE_EQ(step.contentY, row.step.contentY) << row.dy;
  }
  // Without a span the content still scrolls.
  EXPECT_DOUBLE_EQ(panelDragStep(1, 0, 0, 300, -80).contentY, 80);
}

class QuestionPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setWidth(500);
    panel.setHeight(900);
    panel.setImageRatio(kRatio);
    panel.setHasPicture(true);
  }
  QuestionPanel panel;
};

TEST_F(QuestionPanelTest, SecondPassReadsTheMeasuredContentAndGlidesToItsStart) {
  panel.setContentHeight(800);
  const qreal estimated = panel.start();
  const qreal imageHeight = 500 / kRatio;
  EXPECT_DOUBLE_EQ(panel.maxHeight(), 900 - imageHeight);  // the content is not measured yet
  QSignalSpy glides(&panel, &QuestionPanel::animationRequested);
  panel.attach();
  EXPECT_DOUBLE_EQ(panel.position(), estimated);
  // Showing the first frame triggers the pass that takes the measured height: the limit goes from
  // about 672, which is 900 less the picture's 227.5, to 800, and the start moves with it.
  panel.frameShown();
  EXPECT_EQ(panel.layoutPasses(), 1);
  EXPECT_DOUBLE_EQ(panel.maxHeight(), 800);
  ASSERT_EQ(glides.size(), 1);
  EXPECT_DOUBLE_EQ(glides.at(0).at(0).toReal(), panel.start());
  EXPECT_NE(panel.start(), estimated);
  // The glide moves the panel: later passes leave it where it is.
  panel.setPosition(panel.start());
  EXPECT_EQ(panel.layoutPasses(), 2);
  EXPECT_DOUBLE_EQ(panel.panelHeight(), 900 - imageHeight);
  panel.setContentHeight(700);
  EXPECT_EQ(glides.size(), 1);
}

TEST_F(QuestionPanelTest, TappedPictureGrowsAroundTheTapAndSlidesBackAsThePanelOpens) {
  panel.setContentHeight(200);
  panel.attach();
  panel.frameShown();
  ASSERT_DOUBLE_EQ(panel.position(), 1);
  QSignalSpy glides(&panel, &QuestionPanel::animationRequested);
  panel.pictureTapped(300);
  ASSERT_EQ(glides.size(), 1);
  EXPECT_DOUBLE_EQ(glides.at(0).at(0).toReal(), 0);
  // On the way down the tapped point is scrolled into view, up to the tap itself.
  panel.setPosition(0.5);
  // Half way down, half of the 300 applies, capped by how far the picture exceeds the 500 wide
  // panel.
  EXPECT_DOUBLE_EQ(panel.pictureScroll(), std::min(150.0, panel.pictureWidth() - 500));
  panel.setPosition(0);
  // Wider than 800 means more than 300 points of overflow, so the next check is not capped.
  EXPECT_GT(panel.pictureWidth(), 800);
  EXPECT_DOUBLE_EQ(panel.pictureScroll(), 300);
  // Collapsed, a tap opens the panel and the picture returns to its left edge.
  panel.pictureTapped(50);
  EXPECT_DOUBLE_EQ(glides.at(1).at(0).toReal(), 1);
  panel.setPosition(0.5);
  EXPECT_DOUBLE_EQ(panel.pictureScroll(), 150);
  panel.setPosition(1);
  EXPECT_DOUBLE_EQ(panel.pictureScroll(), 0);
}

TEST_F(QuestionPanelTest, LearnersOwnScrollIsWhatTheNextMovementShrinks) {
  panel.setContentHeight(200);
  panel.attach();
  panel.setPosition(0);
  panel.pictureScrolled(240);
  // At 0.25 three quarters of the learner's 240 remain: 180, unless the picture has less to
  // scroll.
  panel.setPosition(0.25);
  EXPECT_DOUBLE_EQ(panel.pictureScroll(), std::min(180.0, panel.pictureWidth() - 500));
}

TEST_F(QuestionPanelTest, OnlyAPanelOverAPictureSnaps) {
  panel.setContentHeight(800);
  panel.attach();
  panel.frameShown();
  panel.setPosition(0.1);
  QSignalSpy glides(&panel, &QuestionPanel::animationRequested);
  panel.release(0);
  ASSERT_EQ(glides.size(), 1);
  EXPECT_DOUBLE_EQ(glides.at(0).at(0).toReal(), 0);
  panel.setHasPicture(false);
  panel.setPosition(0.1);
  // Without a picture, letting go at the same 0.1 requests no glide, so the count stays at one.
  panel.release(0);
  EXPECT_EQ(glides.size(), 1);
}

}  // namespace
}  // namespace morvik::test
