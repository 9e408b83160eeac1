// The language stage follows the localisation's current language.

#include "four_languages.h"
#include "intl_language_source.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

namespace {

using morvik::test::FourLanguages;

// Checks that the language source asks IntlLocalizations anew at each call: a system locale of
// sl_SI gives "sl", and after setLocale the same object gives "hr".
TEST(IntlLanguageSource, GivesTheCurrentLanguageCode) {
  FourLanguages config;
  IntlLocalizations::init(config, [] { return u"sl_SI"_qs; });
  const morvik::net::IntlLanguageSource language;
  EXPECT_EQ(language.languageCode(), u"sl"_qs);

  IntlLocalizations::setLocale({u"hr"_qs, {}, {}});
  EXPECT_EQ(language.languageCode(), u"hr"_qs);
}

}  // namespace
