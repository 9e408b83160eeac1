// The language the app chooses is kept in the preferences for the next start; the system's is not.

#include "intl_config.h"
#include "intl_localizations.h"
#include "memory_preference_backend.h"
#include "preference_keys.h"
#include "provider/display_language.h"
#include "run_task.h"

#include <QCoroTimer>

#include <gtest/gtest.h>

using namespace morvik;

namespace {

TEST(DisplayLanguage, TheChosenLanguageIsKeptAndComesBack) {
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return u"de_AT"_qs; });
  storage::installPreferenceStore(
      std::make_unique<storage::PreferenceStore>(std::make_shared<storage::MemoryPreferenceBackend>()));

  EXPECT_EQ(test::runTask(DisplayLanguage::restore()), std::nullopt);
  IntlLocalizations::setPossibleLocaleBySystem();
  EXPECT_EQ(test::runTask(DisplayLanguage::restore()), std::nullopt);

  IntlLocalizations::setLocale({u"hr"_qs, {}, {}});
  test::runTask(QCoro::sleepFor(std::chrono::milliseconds(10)));
  EXPECT_EQ(test::runTask(DisplayLanguage::restore()), u"hr"_qs);
  // A language the app does not have is not brought back.
  test::runTask(storage::Preferences::displayLanguage().set(u"tr"_qs));
  EXPECT_EQ(test::runTask(DisplayLanguage::restore()), std::nullopt);
}

}  // namespace
