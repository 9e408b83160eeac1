/*
 * Checks the two parts that make up an answer box: the colours for its state and the filter that
 * decides which pointer events count as a press. answerBoxStyle maps the state, the theme and a
 * palette to four colours. The press filter keeps state between calls: a pointer press is followed
 * from down to up, and the time of the last accepted press holds back the next one, so the tests
 * move a clock of their own.
 */
#include "answer_box_press_filter.h"
#include "answer_box_style.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

const AnswerBoxPalette kPalette{QColor::fromRgba(0xFF202020), QColor::fromRgba(0xFF3366CC),
                                QColor::fromRgba(0xFF444444)};

// fromRgba keeps the alpha byte, which the QColor constructor for a QRgb drops. Half-transparent
// expectations such as 0xC834C759 depend on it.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

struct StyleRow {
  bool revealed, correct, selected, light;
  QColor background, border, foreground, secondary;
};

// Once revealed, correctness picks green or red and the selection decides between a filled box and
// a bordered card. Before that, correctness must not show: the fifth row is correct and the sixth
// is not, yet both get the same selection colour.
TEST(AnswerBoxStyle, TheSixRowsInBothThemes) {
  const QColor none = Qt::transparent;
  const QColor green = argb(0xFF34C759), red = argb(0xFFFF3B30), white = argb(0xFFFFFBFF);
  const StyleRow rows[] = {
      {true, true, true, true, green, none, white, green},
      {true, true, false, true, kPalette.card, argb(0xC834C759), green, green},
      {true, false, true, false, red, none, white, red},
      {true, false, false, false, kPalette.card, argb(0xC8FF3B30), red, red},
      {false, true, true, true, argb(0xC83366CC), none, white, argb(0xC83366CC)},
      {false, false, true, false, argb(0xC83366CC), none, white, argb(0xC83366CC)},
      {false, true, false, true, kPalette.card, argb(0xFF9E9E9E), Qt::black, kPalette.defaultText},
      {false, false, false, false, kPalette.card, argb(0xC89E9E9E), white, kPalette.defaultText},
  };
  for (const StyleRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "revealed " << row.revealed << " correct " << row.correct << " selected "
                                    << row.selected << " light " << row.light);
    const AnswerBoxStyle style = answerBoxStyle(row.revealed, row.correct, row.selected, row.light, kPalette);
    EXPECT_EQ(style.background.rgba(), row.background.rgba());
    // An invisible border is compared by its alpha alone, as its other channels have no effect on
    // the screen.
    EXPECT_EQ(style.border.alpha() == 0, row.border.alpha() == 0);
    if (row.border.alpha() != 0) {
      EXPECT_EQ(style.border.rgba(), row.border.rgba());
    }
    EXPECT_EQ(style.foreground.rgba(), row.foreground.rgba());
    EXPECT_EQ(style.secondaryText.rgba(), row.secondary.rgba());
  }
}

class PressFilterTest : public testing::Test {
 protected:
  // Milliseconds, read by the filter through the lambda below. Tests add to it to get past the
  // debounce.
  qint64 now = 10'000;
  AnswerBoxPressFilter filter{[this] { return now; }};

  // One click as the view sees it: the pointer watch, then the tap.
  int click(qreal downY = 100, qreal upY = 100, bool pressable = true) {
    // One physical click arrives twice, as a pointer release and as a tap. Adding up both answers
    // shows whether the debounce swallowed the second, so an accepted click gives 1 and not 2.
    int presses = 0;
    filter.pointerDown(downY);
    filter.pointerMoved(upY);
    presses += filter.pointerUp(upY, pressable);
    presses += filter.tapped(pressable);
    return presses;
  }
};

// At 300 ms the tap is still refused, at 301 ms it passes. Had the refused tap restarted the wait,
// quick repeated clicks could block the box for as long as they went on.
TEST_F(PressFilterTest, OneClickPressesOnceAndTheDebounceCountsFromTheAcceptedPress) {
  EXPECT_EQ(click(), 1);
  now += 300;
  EXPECT_FALSE(filter.tapped(true));
  now += 1;
  EXPECT_TRUE(filter.tapped(true)) << "301 ms after the accepted press, though 1 ms after an ignored one";
}

TEST_F(PressFilterTest, VerticalDriftDecidesThePointerPress) {
  struct Row {
    qreal drift;
    // A drift of 50 in either direction still presses, 60 does not. The extra second per row keeps
    // the debounce from refusing a press that the drift allows.
    bool presses;
  } rows[] = {{40, true}, {50, true}, {-50, true}, {60, false}, {-60, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.drift);
    now += 1000;
    filter.pointerDown(100);
    EXPECT_EQ(filter.pointerUp(100 + row.drift, true), row.presses);
  }
}

// The filter remembers that the pointer went 70 away at 170, so returning to the starting height
// does not bring the press back.
TEST_F(PressFilterTest, ADriftThatComesBackStillVoidsThePress) {
  filter.pointerDown(100);
  filter.pointerMoved(170);
  filter.pointerMoved(110);
  EXPECT_FALSE(filter.pointerUp(100, true));
}

TEST_F(PressFilterTest, NothingPressesABoxThatCannotBePressed) {
  EXPECT_EQ(click(100, 100, false), 0);
  now += 1000;
  EXPECT_EQ(click(), 1) << "a refused press does not start the debounce";
}

// A release counts only while a press is being followed, and a cancel ends that just as if the
// pointer had never gone down.
TEST_F(PressFilterTest, AReleaseWithoutADownOrAfterACancelIsNoPress) {
  EXPECT_FALSE(filter.pointerUp(100, true));
  filter.pointerDown(100);
  filter.pointerCancelled();
  EXPECT_FALSE(filter.pointerUp(100, true));
}

}  // namespace
}  // namespace morvik
