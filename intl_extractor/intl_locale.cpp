/*
 * Writes locales as text and reads system names. Both text forms share one helper that skips empty
 * parts, so no separator is doubled or left at the end.
 */
#include "intl_locale.h"

#include <QStringList>

namespace {

QString joined(const IntlLocale& locale, QChar separator) {
  QString text = locale.languageCode;
  for (const QString* part : {&locale.scriptCode, &locale.countryCode}) {
    if (!part->isEmpty()) text += separator + *part;
  }
  return text;
}

}  // namespace

QString IntlLocale::toString() const { return joined(*this, u'_'); }

QString IntlLocale::toLanguageTag() const { return joined(*this, u'-'); }

IntlLocale intlLocaleFromSystemName(const QString& name) {
  if (name.isEmpty()) return {QStringLiteral("de"), {}, QStringLiteral("AT")};
  const QStringList parts = name.split(u'_');
  // "en_US" gives language "en" and region "US" with an empty script; "en" alone gives an empty
  // region.
  return {parts.at(0), {}, parts.size() >= 2 ? parts.at(1) : QString()};
}
