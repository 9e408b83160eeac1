#include "intl_plural.h"

#include <gtest/gtest.h>

#include <QString>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace {

std::string name(IntlPluralCategory category) {
  switch (category) {
    case IntlPluralCategory::zero:
      return "zero";
    case IntlPluralCategory::one:
      return "one";
    case IntlPluralCategory::two:
      return "two";
    case IntlPluralCategory::few:
      return "few";
    case IntlPluralCategory::many:
      return "many";
    case IntlPluralCategory::other:
      return "other";
  }
  return {};
}

TEST(IntlPlural, CategoriesMatchIcuForTheFourLanguages) {
  for (const char* language : {"de", "en", "hr", "sl"}) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(language), status));
    ASSERT_TRUE(U_SUCCESS(status)) << language;
    for (qint64 count = -120; count <= 2500; ++count) {
      std::string expected;
      rules->select(int32_t(count)).toUTF8String(expected);
      ASSERT_EQ(name(intlPluralCategory(QString::fromLatin1(language), count)), expected) << language << " " << count;
    }
  }
}

struct FormCase {
  const char* language;
  IntlPluralForm forms[10];  // for 0, 1, 2, 3, 5, 11, 21, 101, 102, 111
};

TEST(IntlPlural, FormsForTypicalCounts) {
  using enum IntlPluralForm;
  const qint64 counts[] = {0, 1, 2, 3, 5, 11, 21, 101, 102, 111};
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
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 0, true), zero) << c.language;
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 1, true), one) << c.language;
    EXPECT_EQ(intlPluralForm(QString::fromLatin1(c.language), 2, true), other) << c.language;
  }
}

}  // namespace
