/*
 * Exercises the two steps that turn a text with marks into a finished string. intlParameterValues
 * picks the values out of a QVariantMap in the order of a name list, and intlFill puts them into a
 * constexpr array of pieces. intlPlainText is the path for texts without marks.
 */
#include "intl_template.h"
#include "intl_entry_error.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

// A piece is either literal text or an empty literal with an index into kNames, so index 1 draws
// the surname.
constexpr IntlPiece kGreeting[] = {{u"Hallo "sv}, {{}, 0}, {u" "sv}, {{}, 1}, {u"!"sv}};
constexpr std::u16string_view kNames[] = {u"firstname"sv, u"surname"sv};

TEST(IntlTemplate, FillsMarksWithTheTextFormOfEachValue) {
  const QVariantMap params{{QStringLiteral("firstname"), QStringLiteral("{surname}")},
                           {QStringLiteral("surname"), 5},
                           {QStringLiteral("unused"), QStringLiteral("x")}};
  // A value is inserted as it is, braces included, and a number as its decimal digits.
  EXPECT_EQ(intlFill(kGreeting, intlParameterValues(params, kNames)), QStringLiteral("Hallo {surname} 5!"));
}

// An absent key and a nullptr variant both throw, while a null QString counts as text and fills in
// as nothing, which leaves two blanks in a row.
TEST(IntlTemplate, MissingOrEmptyParameterFails) {
  const QVariantMap missing{{QStringLiteral("firstname"), QStringLiteral("Ana")}};
  const QVariantMap null{{QStringLiteral("firstname"), QStringLiteral("Ana")},
                         {QStringLiteral("surname"), QVariant::fromValue(nullptr)}};
  EXPECT_THROW(intlParameterValues(missing, kNames), IntlEntryError);
  EXPECT_THROW(intlParameterValues(null, kNames), IntlEntryError);
  const QVariantMap emptyText{{QStringLiteral("firstname"), QString()}, {QStringLiteral("surname"), QString()}};
  EXPECT_EQ(intlFill(kGreeting, intlParameterValues(emptyText, kNames)), QStringLiteral("Hallo  !"));
}

TEST(IntlTemplate, PlainTextRefersToStaticStorage) {
  constexpr IntlPiece plain[] = {{u"Weiter"sv}};
  const QString text = intlPlainText(plain);
  EXPECT_EQ(text, QStringLiteral("Weiter"));
  // Equal addresses prove that the characters were not copied.
  EXPECT_EQ(text.constData(), reinterpret_cast<const QChar*>(plain[0].literal.data()));
  EXPECT_TRUE(intlPlainText({}).isEmpty());
}

}  // namespace
