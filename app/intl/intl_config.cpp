/*
 * Keeps the current locale with its language table and answers entries from it. A caller first
 * turns a key hash into an entry number with findEntry(), then uses the callEntry() overload that
 * fits the row's kind. The record of texts already reported missing is static, so all
 * configurations in the process share it.
 */
#include "intl_config.h"

#include "intl_console.h"
#include "intl_entry_error.h"

using AppLocalizationsData::kRows;
using AppLocalizationsData::RowKind;

namespace {

IntlLocale languageOnly(const char* code) { return {QString::fromLatin1(code), {}, {}}; }

}  // namespace

// The table pointer is dereferenced without a check elsewhere, so the German table is loaded
// before construction ends.
IntlConfig::IntlConfig() : defaultLocale_(languageOnly("de")), locale_(defaultLocale_), mapper_(kRows) {
  setLocalization(defaultLocale_);
}

QList<IntlLocale> IntlConfig::supportedLocales() const {
  return {languageOnly("de"), languageOnly("en"), languageOnly("hr"), languageOnly("sl")};
}

void IntlConfig::setLocalization(const IntlLocale& locale) {
  locale_ = locale;
  // A new table on every call: tables are cheap and hold no state worth keeping.
  localization_ = lookupAppLocalizations(locale);
}

// The entry indexes kRows unchecked; the -1 that the mapper returns for an unknown key must be
// dealt with before this call.
QString IntlConfig::callEntry(int entry, const QVariantMap& params) const {
  const AppLocalizationsData::Row& row = kRows[entry];
  switch (row.kind) {
    case RowKind::plain:
      return localization_->text(entry);
    case RowKind::parameterised:
      return localization_->format(entry, intlParameterValues(params, row.parameters));
    case RowKind::plural:
      break;
  }
  // Without a count no plural form can be chosen, so this is an error, not a fallback to `other`.
  throw IntlEntryError(QStringLiteral("the entry of a plural text was called without a count"));
}

QString IntlConfig::callEntry(int entry, qint64 count, const QVariantMap& params) const {
  const AppLocalizationsData::Row& row = kRows[entry];
  // Refuses the call, as the count would otherwise be dropped unnoticed.
  if (row.kind != RowKind::plural) throw IntlEntryError(QStringLiteral("the entry of this text takes no count"));
  return localization_->plural(entry, intlParameterValues(params, row.parameters), count);
}

void IntlConfig::_defaultKeyNotFound(const QString& text) {
  QSet<QString>& printed = _printedMissingTexts();
  if (printed.contains(text)) return;
  printed.insert(text);
  intlPrint(QStringLiteral("Translation for [%1] not found").arg(text));
}

QSet<QString>& IntlConfig::_printedMissingTexts() {
  static QSet<QString> texts;
  return texts;
}
