#include "intl_plural.h"

IntlPluralCategory intlPluralCategory(QStringView localeName, qint64 count) {
  // CLDR works on the absolute value; the unsigned form also covers the most negative count.
  const quint64 n = count < 0 ? 0 - quint64(count) : quint64(count);
  const quint64 mod10 = n % 10;
  const quint64 mod100 = n % 100;
  if (localeName == u"hr") {
    if (mod10 == 1 && mod100 != 11) return IntlPluralCategory::one;
    if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return IntlPluralCategory::few;
    return IntlPluralCategory::other;
  }
  if (localeName == u"sl") {
    if (mod100 == 1) return IntlPluralCategory::one;
    if (mod100 == 2) return IntlPluralCategory::two;
    if (mod100 == 3 || mod100 == 4) return IntlPluralCategory::few;
    return IntlPluralCategory::other;
  }
  return n == 1 ? IntlPluralCategory::one : IntlPluralCategory::other;
}

IntlPluralForm intlPluralForm(QStringView localeName, qint64 count, bool hasZeroForm) {
  if (count == 0 && hasZeroForm) return IntlPluralForm::zero;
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
