#include "provider/question_screen_preferences.h"
#include "fake_choice_store.h"
#include "run_task.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::test::runTask;

TEST(QuestionScreenPreferences, NothingStoredTakesThePlatformSettingOnceLoaded) {
  for (const bool platform : {false, true}) {
    FakeChoiceStore store;
    store.holdReads = true;
    QuestionScreenTtsNotifier tts(store, [platform] { return platform; });
    SymbolPreferenceNotifier symbols(store, [platform] { return platform; });
    EXPECT_FALSE(tts.state());
    EXPECT_FALSE(symbols.state());
    store.releaseReads();
    EXPECT_EQ(tts.state(), platform);
    EXPECT_EQ(symbols.state(), platform);
  }
}

TEST(QuestionScreenPreferences, AStoredValueWinsOverThePlatform) {
  FakeChoiceStore store;
  store.values = {{"question_screen_tts", false}, {"question_screen_symbols", true}};
  EXPECT_FALSE(QuestionScreenTtsNotifier(store, [] { return true; }).state());
  EXPECT_TRUE(SymbolPreferenceNotifier(store, [] { return false; }).state());
}

TEST(QuestionScreenPreferences, StoreFirstAndKeepTheStateWhenTheWriteFails) {
  FakeChoiceStore store;
  QuestionScreenTtsNotifier tts(store, [] { return false; });
  SymbolPreferenceNotifier symbols(store, [] { return false; });
  runTask(tts.setQuestionScreenTts(true));
  runTask(symbols.setSymbolPreference(true));
  EXPECT_TRUE(tts.state());
  EXPECT_EQ(store.values.value("question_screen_tts"), QVariant(true));
  EXPECT_EQ(store.values.value("question_screen_symbols"), QVariant(true));

  store.failWrites = true;
  EXPECT_THROW(runTask(tts.setQuestionScreenTts(false)), ChoiceNotStored);
  EXPECT_THROW(runTask(symbols.setSymbolPreference(false)), ChoiceNotStored);
  EXPECT_TRUE(tts.state());
  EXPECT_TRUE(symbols.state());
}
