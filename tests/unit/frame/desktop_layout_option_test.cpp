/*
 * Covers the choice of the official exam layout and how that choice is stored. isOfficialLayout()
 * combines the stored option with the screen mode, and DesktopLayoutOptionProvider reads the
 * option from a store when it is built and writes it back through setPreference(). A fake store
 * stands in for the disk, so building a second provider on it acts as a restart.
 */
#include "provider/desktop_layout_option.h"
#include "fake_choice_store.h"
#include "provider/theme_preferences.h"
#include "run_task.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::test::runTask;

TEST(CrossCheckState, OfficialLayoutForTheOfficialExamAndOptionallyForSimulatedOnes) {
  using Mode = QuestionScreenMode;
  using Option = DesktopLayoutOptions;
  // The option matters for nuvraExam alone: officialExam has the official layout even under NEVER,
  // and the two other modes do not have it under either option.
  const struct {
    Option option;
    Mode mode;
    bool official;
  } cases[] = {
      {Option::ONLY_OFFICIAL_EXAM, Mode::officialExam, true},
      {Option::NEVER, Mode::officialExam, true},
      {Option::ONLY_OFFICIAL_EXAM, Mode::nuvraExam, true},
      {Option::NEVER, Mode::nuvraExam, false},
      {Option::ONLY_OFFICIAL_EXAM, Mode::nuvra, false},
      {Option::NEVER, Mode::nuvra, false},
      {Option::ONLY_OFFICIAL_EXAM, Mode::nuvraCorrectPreview, false},
      {Option::NEVER, Mode::nuvraCorrectPreview, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrossCheckState::isOfficialLayout(c.option, c.mode), c.official)
        << static_cast<int>(c.option) << " " << static_cast<int>(c.mode);
}

TEST(DesktopLayoutOption, StartsAsOnlyOfficialExamAndTakesTheStoredIndex) {
  FakeChoiceStore store;
  EXPECT_EQ(DesktopLayoutOptionProvider(store).state(), DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
  // Neither index stands for a usable choice, so the provider keeps its default instead of casting
  // a stray number to the enum.
  for (qint64 stored : {2, -1}) {
    store.values = {{"desktop_layout_option", stored}};
    EXPECT_EQ(DesktopLayoutOptionProvider(store).state(), DesktopLayoutOptions::ONLY_OFFICIAL_EXAM) << stored;
  }
  store.values = {{"desktop_layout_option", 1}};
  EXPECT_EQ(DesktopLayoutOptionProvider(store).state(), DesktopLayoutOptions::NEVER);
}

TEST(DesktopLayoutOption, SurvivesARestartAndLeavesTheThemeModeAlone) {
  FakeChoiceStore store;
  {
    // The scope ends this provider, so the state read afterwards can come only from the store.
    DesktopLayoutOptionProvider provider(store);
    runTask(provider.setPreference(DesktopLayoutOptions::NEVER));
    EXPECT_EQ(provider.state(), DesktopLayoutOptions::NEVER);
  }
  EXPECT_EQ(DesktopLayoutOptionProvider(store).state(), DesktopLayoutOptions::NEVER);
  // Exactly one write under one key; the theme mode shares the store and must not be touched.
  EXPECT_EQ(store.writes, QStringList{"desktop_layout_option"});
  EXPECT_EQ(ThemePreferenceNotifier(store).state(), AppThemeMode::system);

  ThemePreferenceNotifier mode(store);
  runTask(mode.setPreference(AppThemeMode::dark));
  EXPECT_EQ(DesktopLayoutOptionProvider(store).state(), DesktopLayoutOptions::NEVER);
}

TEST(DesktopLayoutOption, AFailedStoreLeavesTheState) {
  FakeChoiceStore store;
  DesktopLayoutOptionProvider provider(store);
  // Set after the provider is built, so only the write fails. The caller gets the exception and
  // the state still matches what is stored.
  store.failWrites = true;
  EXPECT_THROW(runTask(provider.setPreference(DesktopLayoutOptions::NEVER)), ChoiceNotStored);
  EXPECT_EQ(provider.state(), DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
}
