// The language stage follows the localisation's current language.

#include "intl_language_source.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

namespace {

class FourLanguages : public IntlConfigScheme {
 public:
  IntlLocale defaultLocale() const override { return {u"de"_qs, {}, {}}; }
  IntlLocale locale() const override { return current; }
  QList<IntlLocale> supportedLocales() const override {
    return {{u"de"_qs, {}, {}}, {u"en"_qs, {}, {}}, {u"hr"_qs, {}, {}}, {u"sl"_qs, {}, {}}};
  }
  void setLocalization(const IntlLocale& locale) override { current = locale; }
  int findEntry(quint32) const override { return -1; }
  QString callEntry(int, const QVariantMap&) const override { return {}; }
  QString callEntry(int, qint64, const QVariantMap&) const override { return {}; }
  void keyNotFound(const QString&) override {}

  IntlLocale current = defaultLocale();
};

TEST(IntlLanguageSource, GivesTheCurrentLanguageCode) {
  FourLanguages config;
  IntlLocalizations::init(config, [] { return u"sl_SI"_qs; });
  const morvik::net::IntlLanguageSource language;
  EXPECT_EQ(language.languageCode(), u"sl"_qs);

  IntlLocalizations::setLocale({u"hr"_qs, {}, {}});
  EXPECT_EQ(language.languageCode(), u"hr"_qs);
}

}  // namespace
