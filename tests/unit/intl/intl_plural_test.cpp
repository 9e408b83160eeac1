/*
 * Checks the two plural rules side by side. intlPluralCategory separates the categories a
 * language's grammar has, including "two" and "few", whereas intlPluralForm knows zero, one and
 * other and depends on whether the text has a zero form. Both take the language code and the
 * count.
 */
#include "intl_plural.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct CategoryCase {
  const char* language;
  qint64 count;
  IntlPluralCategory category;
};

TEST(IntlPlural, CategoriesOfTheFourLanguages) {
  using enum IntlPluralCategory;
  // Croatian goes by the last digits except from 11 to 14: 22 is few, 12 is other. Slovenian goes
  // by the last two digits, so 101 is one but 21 is other. A minus sign makes no difference: -1 is
  // one in German and -2 is two in Slovenian.
  const CategoryCase cases[] = {
      {"de", 1, one},   {"de", 0, other},  {"de", 2, other},   {"de", 21, other},  {"de", -1, one},
      {"en", 1, one},   {"en", 5, other},  {"en", 101, other},
      {"hr", 1, one},   {"hr", 21, one},   {"hr", 31, one},    {"hr", 101, one},   {"hr", 121, one},
      {"hr", 2, few},   {"hr", 4, few},    {"hr", 22, few},    {"hr", 104, few},   {"hr", 0, other},
      {"hr", 5, other}, {"hr", 11, other}, {"hr", 12, other},  {"hr", 14, other},  {"hr", 25, other},
      {"hr", 111, other},
      {"sl", 1, one},   {"sl", 101, one},  {"sl", 201, one},   {"sl", 2, two},     {"sl", 102, two},
      {"sl", 3, few},   {"sl", 4, few},    {"sl", 0, other},   {"sl", 5, other},   {"sl", 21, other},
      {"sl", 22, other}, {"sl", 25, other}, {"sl", -2, two},
  };
  for (const CategoryCase& c : cases) {
    EXPECT_EQ(intlPluralCategory(QString::fromLatin1(c.language), c.count), c.category) << c.language << " " << c.count;
  }
}

struct FormCase {
  const char* language;
  IntlPluralForm forms[10];  // for 0, 1, 2, 3, 5, 11, 21, 101, 102, 111
};

TEST(IntlPlural, FormsForTypicalCounts) {
  using enum IntlPluralForm;
  const qint64 counts[] = {0, 1, 2, 3, 5, 11, 21, 101, 102, 111};
  // Counts in the categories two and few end as other here: 2, 3 and 102 do so in Croatian and
  // Slovenian.
  const FormCase cases[] = {
      {"de", {other, one, other, other, other, other, other, other, other, other}},
      {"en", {other, one, other, other, other, other, other, other, other, other}},
      {"hr", {other, one, other, other, other, other, one, one, other, other}},
      {"sl", {other, one, other, other, other, other, other, one, other, other}},
  };
  for (const FormCase& c : cases) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), counts[i], false), c.forms[i])
          << c.language << " " << counts[i];
    }
    // With a zero form available, 0 changes from other to zero, and 1 and 2 stay as they were.
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 0, true), zero) << c.language;
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 1, true), one) << c.language;
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 2, true), other) << c.language;
  }
}

}  // namespace
