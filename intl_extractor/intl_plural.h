#pragma once

#include <QStringView>

// CLDR plural categories of an integer count.
enum class IntlPluralCategory { zero, one, two, few, many, other };

// The category of `count` under the CLDR rules of the language, as ICU holds them.
IntlPluralCategory intlPluralCategory(QStringView localeName, qint64 count);

// The forms a plural text of the tables has: every row has one and other, some a zero form.
enum class IntlPluralForm { zero, one, other };

// The form a plural text takes: zero for 0 when it has one, one for 1, else by the category
// (one takes the one form, zero the zero form if present; all others the other form).
IntlPluralForm intlPluralForm(QStringView localeName, qint64 count, bool hasZeroForm);
