/*
 * Builds the question screen's preference notifiers on an in-memory store and checks their state
 * with nothing stored, with stored values and after a refused write, then the slider labels. The
 * fake's reads don't suspend unless held, so a stored value can be expected straight after
 * construction.
 */
#include "provider/question_screen_font_size.h"
#include "fake_choice_store.h"
#include "run_task.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::test::runTask;

namespace {

// Platform answers fixed by two flags, which a test sets before it builds the notifiers that ask
// for them.
struct FixedA11y : PlatformA11y {
  bool reader = false;
  bool contrast = false;
  bool accessibleNavigation() const override { return reader; }
  bool highContrast() const override { return contrast; }
};

}  // namespace

TEST(QuestionScreenPreferences, DefaultsFollowThePlatformWhenNothingIsStored) {
  for (bool assisted : {false, true}) {
    FakeChoiceStore store;
    FixedA11y platform;
    platform.reader = assisted;
    platform.contrast = assisted;
    // The first four defaults are the same in both rounds; the last two must follow the platform.
    EXPECT_EQ(QuestionScreenFontSizeNotifier(store).state(), 1.0);
    EXPECT_EQ(QuestionScreenTtsSpeedNotifier(store).state(), 1.0);
    EXPECT_TRUE(QuestionScreenAnimationNotifier(store).state());
    EXPECT_FALSE(QuestionScreenFocusModeProvider(store).state());
    EXPECT_EQ(QuestionScreenTtsNotifier(store, platform).state(), assisted);
    EXPECT_EQ(SymbolPreferenceNotifier(store, platform).state(), assisted);
  }
}

TEST(QuestionScreenPreferences, StoredValuesWinAndAFailedStoreKeepsTheOldValue) {
  FakeChoiceStore store;
  store.values = {{"question_screen_font_size", 1.2}, {"question_screen_animation", false}};
  QuestionScreenFontSizeNotifier font(store);
  QuestionScreenAnimationNotifier animation(store);
  EXPECT_EQ(font.state(), 1.2);
  EXPECT_FALSE(animation.state());

  // Two steps of 0.8 / 6 above 0.6, which is 0.86667; both the store and the state must take it.
  runTask(font.setQuestionScreenFontSize(0.6 + 2 * 0.8 / 6));
  EXPECT_NEAR(store.values.value("question_screen_font_size").toDouble(), 0.8666, 1e-3);
  EXPECT_NEAR(font.state(), 0.8666, 1e-3);
  store.failWrites = true;
  EXPECT_THROW(runTask(animation.setQuestionScreenAnimation(true)), ChoiceNotStored);
  // The refused write surfaces as an exception, and the state stays at the false that was loaded,
  // not the true that was asked for.
  EXPECT_FALSE(animation.state());
}

TEST(QuestionScreenPreferences, SliderLabels) {
  // One decimal, rounded, with a comma: 0.7333 becomes "0,7x" and 0.8667 becomes "0,9x".
  const std::vector<std::pair<double, const char*>> font = {
      {0.6, "0,6x"}, {0.6 + 0.8 / 6, "0,7x"}, {0.6 + 2 * 0.8 / 6, "0,9x"}, {1.0, "1,0x (Standard)"}, {1.4, "1,4x"}};
  for (const auto& [value, label] : font) EXPECT_EQ(fontScaleLabel(value), QString::fromUtf8(label));
  // Speeds show a second decimal only when they need it: 0.75 gives "0,75x", but 0.5 gives "0,5x".
  const std::vector<std::pair<double, const char*>> speed = {
      {0.5, "0,5x"}, {0.75, "0,75x"}, {1.0, "1,0x (Standard)"}, {1.25, "1,25x"}, {2.0, "2,0x"}};
  for (const auto& [value, label] : speed) EXPECT_EQ(ttsSpeedLabel(value), QString::fromUtf8(label));
}
