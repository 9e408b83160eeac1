#pragma once
// A localisation configuration with the application's four languages and no texts, for tests
// that need a current language but no translations.

#include "intl_localizations.h"

namespace morvik::test {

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

}  // namespace morvik::test
