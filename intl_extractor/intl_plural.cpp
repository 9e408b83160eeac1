/*
 * Reduces a count to one of the forms a table row can hold. The form lookup settles 0 (when the
 * row has a zero form) and 1 by itself and asks for the language's plural category for the rest.
 * The category comes from ICU rules kept in a function-local cache without a lock, so all calls
 * must stay on one thread.
 */
#include "intl_plural.h"

#include <QHash>
#include <QString>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// The rules of a language, made once: every lookup runs on the UI thread.
const icu::PluralRules* rulesOf(QStringView localeName) {
  static QHash<QString, std::shared_ptr<icu::PluralRules>> rules;
  const QString name = localeName.toString();
  auto found = rules.constFind(name);
  // A language whose rules could not be made is stored as a null pointer, so the attempt is not
  // repeated and the caller takes its own fallback.
  if (found == rules.constEnd()) {
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::PluralRules> made(icu::PluralRules::forLocale(icu::Locale(name.toLatin1().constData()), status));
    if (U_FAILURE(status)) made.reset();
    found = rules.insert(name, std::move(made));
  }
  return found->get();
}

IntlPluralCategory categoryNamed(const icu::UnicodeString& keyword) {
  if (keyword == u"zero") return IntlPluralCategory::zero;
  if (keyword == u"one") return IntlPluralCategory::one;
  if (keyword == u"two") return IntlPluralCategory::two;
  if (keyword == u"few") return IntlPluralCategory::few;
  if (keyword == u"many") return IntlPluralCategory::many;
  return IntlPluralCategory::other;
}

}  // namespace

IntlPluralCategory intlPluralCategory(QStringView localeName, qint64 count) {
  // CLDR works on the absolute value; the unsigned form also covers the most negative count.
  const quint64 n = count < 0 ? 0 - quint64(count) : quint64(count);
  const icu::PluralRules* rules = rulesOf(localeName);
  if (!rules) return n == 1 ? IntlPluralCategory::one : IntlPluralCategory::other;
  return categoryNamed(rules->select(double(n)));
}

IntlPluralForm intlPluralForm(QStringView localeName, qint64 count, bool hasZeroForm) {
  if (count == 0 && hasZeroForm) return IntlPluralForm::zero;
  // Settled before the category, since a language such as Japanese puts 1 under other. A count of
  // -1 passes on and is judged by its absolute value.
  if (count == 1) return IntlPluralForm::one;
  switch (intlPluralCategory(localeName, count)) {
    case IntlPluralCategory::one:
      return IntlPluralForm::one;
    case IntlPluralCategory::zero:
      return hasZeroForm ? IntlPluralForm::zero : IntlPluralForm::other;
    default:
      return IntlPluralForm::other;
  }
}
