/*
 * Runs the mode, font and white-label notifiers over a fake store and compares their state() with
 * what was stored. Building a notifier starts its load, so store.values and holdReads must be set
 * before it is constructed. With holdReads on, the load stays pending until releaseReads();
 * otherwise the stored value shows as soon as the constructor is done. The setters return tasks,
 * which runTask drives to their end, and failWrites turns their writes into ChoiceNotStored.
 */
#include "provider/theme_preferences.h"
#include "fake_choice_store.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

using namespace morvik;
using morvik::test::runTask;

TEST(ThemePreferences, StartWithTheDefaultsWhenNothingIsStored) {
  FakeChoiceStore store;
  EXPECT_EQ(ThemePreferenceNotifier(store).state(), AppThemeMode::system);
  EXPECT_EQ(FontPreferenceNotifier(store).state(), AppFont::byDefault);
  EXPECT_TRUE(ThemeUseWhitelabelPreferenceNotifier(store).state());
}

TEST(ThemePreferences, ShowTheDefaultUntilTheStoredValueArrives) {
  FakeChoiceStore store;
  // Choices are kept as plain numbers: mode 3 is read back as darkOled and font 1 as serif, while
  // the white-label choice is a bool. All three differ from the defaults, so a load that did
  // nothing would show.
  store.values = {{"theme_mode", 3}, {"theme_font_mode", 1}, {"theme_use_white_label", false}};
  store.holdReads = true;
  ThemePreferenceNotifier mode(store);
  FontPreferenceNotifier font(store);
  ThemeUseWhitelabelPreferenceNotifier whitelabel(store);
  // The spy must be attached while the read is still held. After a finished load the change would
  // already be over, and the count of 1 below would come out as 0.
  QSignalSpy modeChanged(&mode, &ThemePreferenceNotifier::changed);
  EXPECT_EQ(mode.state(), AppThemeMode::system);
  EXPECT_EQ(font.state(), AppFont::byDefault);
  EXPECT_TRUE(whitelabel.state());

  store.releaseReads();
  EXPECT_EQ(mode.state(), AppThemeMode::darkOled);
  EXPECT_EQ(font.state(), AppFont::serif);
  EXPECT_EQ(font.family(), QStringLiteral("Source Serif Pro"));
  EXPECT_FALSE(whitelabel.state());
  EXPECT_EQ(modeChanged.count(), 1);
}

TEST(ThemePreferences, TellWhenTheStoredValuesHaveBeenRead) {
  FakeChoiceStore store;
  store.values = {{"theme_mode", 2}};
  store.holdReads = true;
  ThemePreferenceNotifier mode(store);
  FontPreferenceNotifier font(store);
  ThemeUseWhitelabelPreferenceNotifier whitelabel(store);
  bool read = false;
  // The notifiers and the flag are passed as parameters, not captured. A coroutine copies its
  // parameters into its frame, but captures live in the lambda object, which is gone at the end of
  // this statement while the coroutine is still suspended.
  [](ThemePreferenceNotifier* m, FontPreferenceNotifier* f, ThemeUseWhitelabelPreferenceNotifier* w,
     bool* done) -> QCoro::Task<> {
    co_await m->whenRead();
    co_await f->whenRead();
    co_await w->whenRead();
    *done = true;
  }(&mode, &font, &whitelabel, &read);
  // The coroutine has already run up to its first co_await and is waiting there, since no read has
  // been released.
  EXPECT_FALSE(read);

  store.releaseReads();
  // Waiting coroutines may be resumed through the event loop, so a few turns are granted. The
  // limit of ten turns a load that never ends into a failed check instead of a hanging test.
  for (int turn = 0; turn < 10 && !read; ++turn) QCoreApplication::processEvents();
  EXPECT_TRUE(read);
  EXPECT_EQ(mode.state(), AppThemeMode::dark);
  // Once read, a wait ends at once.
  runTask(mode.whenRead());
}

TEST(ThemePreferences, IgnoreStoredNumbersOutsideTheirRange) {
  // darkOled is stored as 3, so 4 is the first number above the modes and -1 the first below them.
  // Either must fall back to the default and not be cast to an enumerator that does not exist.
  for (qint64 stored : {-1, 4, 7}) {
    FakeChoiceStore store;
    store.values = {{"theme_mode", stored}, {"theme_font_mode", stored}};
    EXPECT_EQ(ThemePreferenceNotifier(store).state(), AppThemeMode::system) << stored;
    EXPECT_EQ(FontPreferenceNotifier(store).state(), AppFont::byDefault) << stored;
  }
  FakeChoiceStore store;
  store.values = {{"theme_font_mode", 2}};
  EXPECT_EQ(FontPreferenceNotifier(store).family(), QStringLiteral("Open Dyslexic"));
}

TEST(ThemePreferences, StoreFirstThenChangeTheState) {
  FakeChoiceStore store;
  ThemePreferenceNotifier mode(store);
  FontPreferenceNotifier font(store);
  ThemeUseWhitelabelPreferenceNotifier whitelabel(store);
  // Observers see a value that is already stored.
  QObject::connect(&mode, &ThemePreferenceNotifier::changed,
                   [&] { EXPECT_EQ(store.values.value("theme_mode"), QVariant(qint64(2))); });
  runTask(mode.setPreference(AppThemeMode::dark));
  runTask(font.setFontPreference(AppFont::dyslexic));
  runTask(whitelabel.setThemePreference(false));
  EXPECT_EQ(mode.state(), AppThemeMode::dark);
  EXPECT_EQ(font.state(), AppFont::dyslexic);
  EXPECT_FALSE(whitelabel.state());
  EXPECT_EQ(store.values.value("theme_font_mode"), QVariant(qint64(2)));
  EXPECT_EQ(store.values.value("theme_use_white_label"), QVariant(false));

  // A new holder over the same store starts from the stored choices.
  EXPECT_EQ(ThemePreferenceNotifier(store).state(), AppThemeMode::dark);
}

TEST(ThemePreferences, AFailedWriteLeavesTheStateAndReachesTheCaller) {
  FakeChoiceStore store;
  ThemePreferenceNotifier mode(store);
  FontPreferenceNotifier font(store);
  ThemeUseWhitelabelPreferenceNotifier whitelabel(store);
  // Set only after the three notifiers exist; from here on every setter's write fails.
  store.failWrites = true;
  QSignalSpy modeChanged(&mode, &ThemePreferenceNotifier::changed);
  // runTask passes the task's exception on, so the caller learns of the failure. Each value tried
  // here differs from the default, so a setter that changed its state before storing would be
  // caught by the checks below.
  EXPECT_THROW(runTask(mode.setPreference(AppThemeMode::light)), ChoiceNotStored);
  EXPECT_THROW(runTask(font.setFontPreference(AppFont::serif)), ChoiceNotStored);
  EXPECT_THROW(runTask(whitelabel.setThemePreference(false)), ChoiceNotStored);
  EXPECT_EQ(mode.state(), AppThemeMode::system);
  EXPECT_EQ(font.state(), AppFont::byDefault);
  EXPECT_TRUE(whitelabel.state());
  EXPECT_EQ(modeChanged.count(), 0);
}

TEST(ThemePreferences, AValueSetBeforeTheLoadFinishesIsKept) {
  FakeChoiceStore store;
  store.values = {{"theme_mode", 1}};
  store.holdReads = true;
  ThemePreferenceNotifier mode(store);
  // The load begun by the constructor is still held here, and the setter finishes without waiting
  // for it. When releaseReads() then lets the old read end, its late result must not replace the
  // user's newer choice.
  runTask(mode.setPreference(AppThemeMode::dark));
  store.releaseReads();
  EXPECT_EQ(mode.state(), AppThemeMode::dark);
}

TEST(ThemePreferences, ModesHaveTheirGermanLabels) {
  EXPECT_EQ(localized(AppThemeMode::system), QStringLiteral("System"));
  EXPECT_EQ(localized(AppThemeMode::light), QStringLiteral("Hell"));
  EXPECT_EQ(localized(AppThemeMode::dark), QStringLiteral("Dunkel"));
  EXPECT_EQ(localized(AppThemeMode::darkOled), QStringLiteral("Dunkel (OLED)"));
  EXPECT_EQ(fontFamily(AppFont::byDefault), QString());
}
