#include "ticket_code.h"

#include <gtest/gtest.h>

using namespace morvik;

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
  EXPECT_EQ(formatLicenseCode(QStringLiteral("ab-cd 12")), "ABCD-12");
  EXPECT_EQ(formatLicenseCode(QStringLiteral("abcd1234")), "ABCD-1234");
}

TEST(TicketCodeTest, CapitalizesEachWord) {
  const struct {
    const char16_t* text;
    const char16_t* shown;
  } cases[] = {
      {u"", u""},
      {u"   ", u""},
      {u" anna-MARIA ", u"Anna-maria"},
      {u"O'BRIEN", u"O'brien"},
      {u"max  mustermann", u"Max  Mustermann"},
      {u"éva\u00a0szabó", u"Éva\u00a0Szabó"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(capitalizeWords(text), QString::fromUtf16(c.shown));
  }
}
