/*
 * Pins the exact strings the formatters produce for dates, time ranges, money, decimals and byte
 * sizes. Month names are compared with ICU's own locale data, so that part follows the installed
 * ICU, while the other expectations are written out. Rounding, padding and the choice of unit are
 * tested at their edges.
 */
#include "text_formats.h"

#include <gtest/gtest.h>

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QString>

namespace {

// Dereferences the optional from fromParts() unchecked, so callers must pass a date and time that
// exist.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::fromParts(year, month, day, hour, minute, second, 0, true);
}

// The month name as ICU's locale data has it in the format context, wide.
QString icuFormatMonth(const char* locale, int month) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols symbols(icu::Locale(locale), status);
  EXPECT_TRUE(U_SUCCESS(status));
  int32_t count = 0;
  // The array belongs to symbols and is valid only while that lives. It counts from 0, so month 3
  // is read from entry 2.
  const icu::UnicodeString* months =
      symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
  std::string utf8;
  months[month - 1].toUTF8String(utf8);
  return QString::fromStdString(utf8);
}

TEST(TextFormats, GermanDayAndDateFormats) {
  EXPECT_EQ(kGermanDayFormat().format(at(2024, 3, 5, 14, 7)), "05.03.2024");
  EXPECT_EQ(kGermanDateFormat().format(at(2024, 3, 5, 14, 7, 59)), "05.03.2024 14:07");
  // The year is padded to four digits, 987 becoming 0987. Seconds are cut off rather than rounded:
  // 14:07:59 above stays 14:07.
  EXPECT_EQ(kGermanDateFormat().format(at(987, 12, 31, 0, 0)), "31.12.0987 00:00");
}

TEST(TextFormats, DateInEachLanguageUsesFormatContextMonthNames) {
  EXPECT_EQ(formatDateToLocalString(at(2024, 3, 5), "de"), "5. März 2024");
  // each language writes the date its own way
  EXPECT_EQ(formatDateToLocalString(at(2027, 2, 28), "en"), "28 February 2027");
  EXPECT_EQ(formatDateToLocalString(at(2027, 2, 28), "hr"), QString::fromUtf8("28. veljače 2027."));
  // %1 takes the month name. The patterns differ in the point after the day and, for Croatian, the
  // one after the year.
  const std::pair<const char*, const char*> patterns[] = {
      {"de", "15. %1 2024"}, {"en", "15 %1 2024"}, {"hr", "15. %1 2024."}, {"sl", "15. %1 2024"}};
  for (const auto& [locale, pattern] : patterns) {
    for (int month : {1, 3, 7, 12}) {
      SCOPED_TRACE(std::string(locale) + " " + std::to_string(month));
      EXPECT_EQ(formatDateToLocalString(at(2024, month, 15), locale),
                QString::fromLatin1(pattern).arg(icuFormatMonth(locale, month)));
    }
  }
  // Croatian declines the month in a date: "ožujka", not the stand-alone "ožujak".
  EXPECT_EQ(formatDateToLocalString(at(2024, 3, 5), "hr"), QString::fromUtf8("5. ožujka 2024."));
}

TEST(TextFormats, TimeRange) {
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 8, 0), at(2024, 1, 1, 9, 30)), QString::fromUtf8("08:00–09:30 Uhr"));
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 14, 5), at(2024, 1, 1, 14, 5)), "14:05 Uhr");
  // Start and end differ by 40 seconds but show the same minute, so they collapse into one time.
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 14, 5, 10), at(2024, 1, 1, 14, 5, 50)), "14:05 Uhr");
  // Only the clock is compared: the same time on another day is one time too.
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 14, 5), at(2024, 1, 2, 14, 5)), "14:05 Uhr");
  // "Uhr" is German: the other languages show the times alone, on the same 24-hour clock.
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 16, 0), at(2024, 1, 1, 17, 40), u"en"_qs), QString::fromUtf8("16:00–17:40"));
  EXPECT_EQ(formatTimeRange(at(2024, 1, 1, 14, 5), at(2024, 1, 1, 14, 5), u"hr"_qs), "14:05");
}

TEST(TextFormats, EuroAmounts) {
  EXPECT_EQ(formatEuro(1234.5), QString::fromUtf8("€ 1 234,50"));
  EXPECT_EQ(formatEuro(999), QString::fromUtf8("€ 999,00"));
  // Thousands are set apart in groups of three and the rest is rounded to cents: 1234567.891 ends
  // in 567,89.
  EXPECT_EQ(formatEuro(1234567.891), QString::fromUtf8("€ 1 234 567,89"));
}

TEST(TextFormats, MoneyAndDecimalsAsEachLanguageWritesThem) {
  // Sign and symbol change places by language: German puts the minus after the euro sign, English
  // before it, and Croatian and Slovenian put the euro last after a no-break space. One decimal is
  // the maximum, and a zero decimal is dropped: 0.06 gives 0,1 but 0.04 gives 0, and 12.96 rounds
  // up to 13.
  const struct {
    double value;
    const char* language;
    const char* money;
    const char* oneDecimal;
  } cases[] = {
      {-390, "de", "€ -390,00", "-390"},             {-390, "en", "-€390.00", "-390"},
      {-390, "hr", "-390,00\u00a0€", "\u2212390"},    {1234.5, "sl", "1.234,50\u00a0€", "1.234,5"},
      {1234.5, "en", "€1,234.50", "1,234.5"},         {2.5, "de", "€ 2,50", "2,5"},
      {0.06, "de", "€ 0,06", "0,1"},                 {0.04, "en", "€0.04", "0"},
      {12.96, "hr", "12,96\u00a0€", "13"},
  };
  for (const auto& c : cases) {
    const QString language = QString::fromLatin1(c.language);
    EXPECT_EQ(formatMoney(c.value, language), QString::fromUtf8(c.money)) << c.value << " " << c.language;
    EXPECT_EQ(formatOneDecimal(c.value, language), QString::fromUtf8(c.oneDecimal)) << c.value << " " << c.language;
  }
}

TEST(TextFormats, Bytes) {
  // The unit is chosen before rounding, so 1048575, one byte short of a megabyte, shows as 1024
  // KB. Halves round up: 1536 / 1024 = 1.5 gives 2 KB and 2560 / 1024 = 2.5 gives 3 KB. Zero and
  // negative sizes both read 0 Bytes, and the largest qint64, just under 2^63, rounds to 8 EB.
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {
      {1, "1 Bytes"},           {1023, "1023 Bytes"},        {1024, "1 KB"},        {1536, "2 KB"},
      {2560, "3 KB"},           {1048575, "1024 KB"},        {1048576, "1 MB"},     {1073741823, "1024 MB"},
      {0, "0 Bytes"},           {-5, "0 Bytes"},             {qint64{1} << 60, "1 EB"},
      {std::numeric_limits<qint64>::max(), "8 EB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(formatBytes(c.bytes), c.text);
  }
}

}  // namespace
