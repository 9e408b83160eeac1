#pragma once

#include "models/runtime/date_time.h"

#include <QLocale>
#include <QRegularExpressionMatch>
#include <QString>

// A fixed date pattern (LDML letters d, dd, MM, MMMM, yyyy, HH, mm), applied to a DateTime in
// its own presentation (UTC or local) without converting it. MMMM is the locale's month name in
// its format form ("5. ožujka", not the stand-alone "ožujak").
class DateFormat {
 public:
  explicit DateFormat(QString pattern, QLocale locale = QLocale::c())
      : pattern_(std::move(pattern)), locale_(std::move(locale)) {}
  QString format(const DateTime& value) const;
  const QString& pattern() const { return pattern_; }

 private:
  QString pattern_;
  QLocale locale_;
};

// "dd.MM.yyyy"
const DateFormat& kGermanDayFormat();
// "dd.MM.yyyy HH:mm"
const DateFormat& kGermanDateFormat();

// The long date as the language writes it: "5. März 2024", "5 March 2024", "5. ožujka 2024.",
// "5. marec 2024".
QString formatDateToLocalString(const DateTime& date, const QString& localeName);

// "08:00–09:30 Uhr", or "14:05 Uhr" when both fall into the same minute; in the other languages
// the same times without "Uhr".
QString formatTimeRange(const DateTime& start, const DateTime& end, const QString& languageCode = QStringLiteral("de"));

// Group 1 of the match and one space: the thousands separator of the euro format.
QString currencyMapper(const QRegularExpressionMatch& match);
// "€ 1 234,50": two decimals, a decimal comma and a space between groups of three digits.
QString formatEuro(double amount);
// A euro amount as the language writes it: German as formatEuro, English "-€390.00", Croatian
// and Slovene "-390,00 €".
QString formatMoney(double amount, const QString& languageCode);

// A number with one decimal as the language writes it, without a trailing zero decimal ("1,5",
// "2"; English "1.5").
QString formatOneDecimal(double value, const QString& languageCode);

// "0 Bytes", "1023 Bytes", "2 KB", "1 MB" … with the base 1024.
QString formatBytes(qint64 bytes);
