/*
 * Runs tables of texts through the helpers for ticket codes, edits of the code field, capitalised
 * words and the preferred language. The expected texts are exact, including blanks, hyphens and
 * letter case. The language tests pass their own lists, except for one that replaces the system's
 * list and takes the replacement back.
 */
#include "ticket_code.h"

#include "capitalize_words.h"
#include "preferred_locale.h"

#include <gtest/gtest.h>

using namespace morvik;

// A text may be a bare code or a link, where the code is found under "c" even behind other
// parameters. Too short a code, a missing parameter and a malformed address all give no ticket.
TEST(TicketCodeTest, FormatsAndExtractsCodes) {
  const struct {
    std::optional<QString> text;
    std::optional<QString> ticket;
  } cases[] = {
      {QStringLiteral("abcd1234efgh5678"), QStringLiteral("ABCD-1234-EFGH-5678")},
      {QStringLiteral("ABCD-1234-EFGH-5678"), QStringLiteral("ABCD-1234-EFGH-5678")},
      {QStringLiteral("https://nuvra.at/dl?c=abcd1234efgh5678"), QStringLiteral("ABCD-1234-EFGH-5678")},
      {QStringLiteral("https://nuvra.at/dl?x=1&c=WXYZ-1234-EFGH-5678"), QStringLiteral("WXYZ-1234-EFGH-5678")},
      {QStringLiteral("https://nuvra.at/dl?c=abc"), std::nullopt},
      {QStringLiteral("https://nuvra.at/dl?x=1"), std::nullopt},
      {QStringLiteral("http://[broken/dl?c=abcd1234efgh5678"), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<absent>").toStdString());
    EXPECT_EQ(extractTicket(c.text), c.ticket);
  }
  // Everything but letters and digits is dropped before grouping: "ab-cd 12" becomes "ABCD12" and
  // then "ABCD-12". A full last group gets no hyphen after it.
  EXPECT_EQ(formatLicenseCode(QStringLiteral("ab-cd 12")), "ABCD-12");
  EXPECT_EQ(formatLicenseCode(QStringLiteral("abcd1234")), "ABCD-1234");
}

TEST(TicketCodeTest, ReadsTicketLinksAndBareCodes) {
  const struct {
    QString text;
    std::optional<QString> ticket;
  } cases[] = {
      {u"/dl?c=abcd1234efgh5678"_qs, u"ABCD-1234-EFGH-5678"_qs},
      // A 19-character code is taken as it is, lower case and all.
      {u"/dl?c=abcd-1234-efgh-5678"_qs, u"abcd-1234-efgh-5678"_qs},
      {u"/dl?c=abc"_qs, std::nullopt},
      {u"abcd1234efgh5678"_qs, u"ABCD-1234-EFGH-5678"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(extractTicket(c.text), c.ticket);
  }
  // More than sixteen letters and digits are not cut: a fifth group.
  EXPECT_EQ(formatLicenseCode(u"abcd1234efgh5678x"_qs), u"ABCD-1234-EFGH-5678-X"_qs);
}

// The limit is 19 characters, the length of a formatted code. A typed 17th letter makes 20, is cut
// off and changes nothing. A pasted code of 17 plain characters stays below the limit, and
// formatting then makes it 21 long.
TEST(TicketCodeTest, TheFieldsLimitCutsTheEditNotTheFormattedText) {
  const struct {
    QString before, after, shown;
  } cases[] = {
      {u""_qs, u"ab #cd"_qs, u"ABCD"_qs},
      {u"ABCD"_qs, u"ABCD-"_qs, u"ABCD"_qs},
      {u""_qs, u"abcd1234efgh5678x"_qs, u"ABCD-1234-EFGH-5678-X"_qs},  // pasted
      {u"ABCD-1234-EFGH-5678"_qs, u"ABCD-1234-EFGH-5678X"_qs, u"ABCD-1234-EFGH-5678"_qs},  // a 17th typed
      {u"ABCD-1234-EFGH-567"_qs, u"ABCD-1234-EFGH-567xyz"_qs, u"ABCD-1234-EFGH-567X"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after.toStdString());
    EXPECT_EQ(acceptLicenseCodeEdit(c.before, c.after), c.shown);
  }
}

// A blank, a no-break space or a hyphen starts a new word, but an apostrophe does not, so
// "O'NEILL" becomes "O'neill". Blanks at the ends go, those between words stay.
TEST(CapitalizeWordsTest, CapitalisesEveryRunAndKeepsTheSpaceBetween) {
  const struct {
    QString text;
    QString shown;
  } cases[] = {
      {u""_qs, u""_qs},
      {u"   "_qs, u""_qs},
      {u"  lena  "_qs, u"Lena"_qs},
      {u"anna-MARIA"_qs, u"Anna-Maria"_qs},
      {u"HORVAT-KOVAČ"_qs, u"Horvat-Kovač"_qs},
      {u"-x"_qs, u"-X"_qs},
      {u"O'NEILL"_qs, u"O'neill"_qs},
      {u"LENA  MUSTER"_qs, u"Lena  Muster"_qs},
      {u"lena\u00a0muster"_qs, u"Lena\u00a0Muster"_qs},
      {u"ÖZIL äNNE"_qs, u"Özil Änne"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(capitalizeWords(c.text), c.shown);
  }
}

// The preferred language may be one the app does not support; the supported one is searched
// further down the list. For tr-TR, sl-SI and en they are tr and sl. If nothing fits, both fall
// back to de.
TEST(PreferredLocaleTest, TakesTheFirstNamedLanguageAndTheFirstSupportedOne) {
  const struct {
    QStringList system;
    QString preferred;
    QString supported;
  } cases[] = {
      {{u"hr-HR"_qs, u"de"_qs}, u"hr"_qs, u"hr"_qs},
      {{u"de-AT"_qs}, u"de"_qs, u"de"_qs},
      {{u"tr"_qs}, u"tr"_qs, u"de"_qs},
      {{u"tr-TR"_qs, u"sl-SI"_qs, u"en"_qs}, u"tr"_qs, u"sl"_qs},
      {{u"iw"_qs}, u"he"_qs, u"de"_qs},
      {{u"EN_us"_qs}, u"en"_qs, u"en"_qs},
      {{}, u"de"_qs, u"de"_qs},
      // Entries that name no language are passed over.
      {{u"C"_qs, u"POSIX"_qs, u"hr"_qs}, u"hr"_qs, u"hr"_qs},
      {{u"C.UTF-8"_qs}, u"de"_qs, u"de"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system.join(u',').toStdString());
    EXPECT_EQ(getPreferredLocale(c.system), c.preferred);
    EXPECT_EQ(getSupportedPreferredLocale(c.system), c.supported);
  }
  // Outdated and three-letter codes are mapped to the current two-letter ones.
  EXPECT_EQ(currentLanguageCode(u"mo"_qs), u"ro"_qs);
  EXPECT_EQ(currentLanguageCode(u"hrv"_qs), u"hr"_qs);
}

TEST(PreferredLocaleTest, ReadsTheListPutInPlace) {
  SystemLocales::setUiLanguages(QStringList{u"sl"_qs});
  EXPECT_EQ(getPreferredLocale(), u"sl"_qs);
  // The replaced list is shared by the whole process, so it has to be cleared for the tests that
  // follow.
  SystemLocales::setUiLanguages(std::nullopt);
}
