/*
 * Turns a row number into text of one language. The subclasses only bind a locale name to a static
 * span of rows; the shared base methods choose the row's form and fill in the values. Row numbers
 * are not range-checked, so they must come from the same row list as the tables.
 * lookupAppLocalizations() chooses the subclass.
 */
#include "app_localizations.h"

#include "intl_plural.h"

#include <stdexcept>

using AppLocalizationsData::RowText;

// A row that is not plural keeps its single text in the `other` form.
QString AppLocalizations::text(int row) const { return intlPlainText(rows_[row].other); }

QString AppLocalizations::format(int row, const IntlValues& values) const { return intlFill(rows_[row].other, values); }

QString AppLocalizations::plural(int row, const IntlValues& values, qint64 count) const {
  const RowText& forms = rows_[row];
  // The zero-form flag belongs to the row, not to a language, so it counts for all four tables
  // alike.
  switch (intlPluralForm(localeName_, count, AppLocalizationsData::kRows[row].hasZeroForm)) {
    case IntlPluralForm::zero:
      return intlFill(forms.zero, values);
    case IntlPluralForm::one:
      return intlFill(forms.one, values);
    case IntlPluralForm::other:
      break;
  }
  // Croatian and Slovenian have forms of their own for two and for a few.
  const IntlPluralCategory category = intlPluralCategory(localeName_, count);
  // An empty form means the table has none for this row. For a count of category two with only
  // `few` filled, this test fails, the next one does not match, and `other` is used.
  if (category == IntlPluralCategory::two && !forms.two.empty()) return intlFill(forms.two, values);
  if (category == IntlPluralCategory::few && !forms.few.empty()) return intlFill(forms.few, values);
  return intlFill(forms.other, values);
}

// Each table's locale name is the canonical form of its code, which for these bare codes is the
// code itself.
AppLocalizationsDe::AppLocalizationsDe(const QString& locale) : AppLocalizations(locale, AppLocalizationsData::kDe) {}
AppLocalizationsEn::AppLocalizationsEn(const QString& locale) : AppLocalizations(locale, AppLocalizationsData::kEn) {}
AppLocalizationsHr::AppLocalizationsHr(const QString& locale) : AppLocalizations(locale, AppLocalizationsData::kHr) {}
AppLocalizationsSl::AppLocalizationsSl(const QString& locale) : AppLocalizations(locale, AppLocalizationsData::kSl) {}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const IntlLocale& locale) {
  // Only the language code counts; the locale's other fields are ignored and do not reach the
  // table's name. The comparison is exact, so "DE" ends in the exception.
  const QString& code = locale.languageCode;
  if (code == u"de") return std::make_unique<AppLocalizationsDe>(code);
  if (code == u"en") return std::make_unique<AppLocalizationsEn>(code);
  if (code == u"hr") return std::make_unique<AppLocalizationsHr>(code);
  if (code == u"sl") return std::make_unique<AppLocalizationsSl>(code);
  throw std::invalid_argument(
      QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This is likely an issue "
                     "with the localizations generation tool. Please file an issue on GitHub with a reproducible "
                     "sample app and the gen-l10n configuration that was used.")
          .arg(locale.toString())
          .toStdString());
}
