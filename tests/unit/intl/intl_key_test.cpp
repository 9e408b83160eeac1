#include "intl_key.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  const char16_t* text;
  const char* key;
};

// Reference values from an independent implementation of the key rule.
TEST(IntlKey, HashesUtf16CodeUnitsAfterDroppingLineFeedsSpacesAndTabs) {
  const KeyCase cases[] = {
      {u"VZ", "t753989889"},
      {u"Sch\u00fcler", "t494302621"},     // ü counts as 252
      {u" Sch\u00fcler\n", "t494302621"},  // leading space and line feed are dropped
      {u"Stra\u00dfe", "t181711982"},      // ß counts as 223
      {u"\U0001F4AA", "t511514683"},       // an emoji counts as its two surrogate units
      {u"Weiter \U0001F4AA", "t829754484"},
      {u"", "t1"},  // the empty text hashes to 0 and so to 1
      {u" \t\n \n", "t1"},
      {u"a\rb", "t553381807"},  // a carriage return is kept
      {u"a b", "t98967128"},
      {u"Frage\u00a0hat kein\u00a0Bild", "t18205251"},  // non-breaking spaces are kept
  };
  for (const KeyCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(intlSanitizedKey(text), QLatin1String(c.key)) << text.toStdString();
  }
}

TEST(IntlKey, KeepsEveryOtherWhiteSpace) {
  const QString base = QStringLiteral("ab");
  for (char16_t space : {u'\r', u'\u00a0', u'\u2009', u'\u000b', u'\u3000'}) {
    const QString text = QStringLiteral("a") + QChar(space) + QStringLiteral("b");
    EXPECT_NE(intlKeyHash(text), intlKeyHash(base)) << int(space);
  }
}

TEST(IntlKey, HashStaysWithinThirtyBitsAndNeverZero) {
  for (int i = 0; i < 5000; ++i) {
    const quint32 hash = intlKeyHash(QString::number(i * 7919));
    EXPECT_GE(hash, 1u);
    EXPECT_LT(hash, 1u << 30);
  }
}

}  // namespace
