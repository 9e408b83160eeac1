/*
 * Turns dates, times, amounts and byte counts into display text. DateFormat walks its pattern run
 * by run and is the base of the date and time range functions, which differ in pattern and locale.
 * Money takes one of two paths: German amounts are grouped here with spaces, other languages go
 * through QLocale.
 */
#include "text_formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

// Keeps the last two digits: 7 gives "07", 123 gives "23".
void appendTwoDigits(QString& text, int value) {
  text += QChar(u'0' + value / 10 % 10);
  text += QChar(u'0' + value % 10);
}

void appendYear(QString& text, qint64 year) {
  if (year < 0 || year > 9999) {
    text += QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return;
  }
  // Two pairs make four digits: 2024 is written as 20 and 24, 987 as 09 and 87.
  appendTwoDigits(text, int(year / 100));
  appendTwoDigits(text, int(year % 100));
}

// The letter run starting at `from` and its length.
qsizetype runLength(const QString& pattern, qsizetype from) {
  qsizetype end = from;
  while (end < pattern.size() && pattern[end] == pattern[from]) ++end;
  return end - from;
}

}  // namespace

QString DateFormat::format(const DateTime& value) const {
  const DateTime::Fields fields = value.fields();
  QString text;
  text.reserve(pattern_.size() + 8);
  for (qsizetype i = 0; i < pattern_.size();) {
    const QChar letter = pattern_[i];
    const qsizetype length = runLength(pattern_, i);
    // A single d is not padded, so day 3 gives "3" with "d" and "03" with "dd".
    if (letter == u'd') {
      if (length >= 2) appendTwoDigits(text, fields.day);
      else text += QString::number(fields.day);
    } else if (letter == u'M') {
      // Up to three M give the two-digit number, four or more the month's name in the format's
      // locale.
      if (length >= 4) text += locale_.monthName(fields.month, QLocale::LongFormat);
      else appendTwoDigits(text, fields.month);
    } else if (letter == u'y') {
      appendYear(text, fields.year);
    } else if (letter == u'H') {
      appendTwoDigits(text, fields.hour);
    } else if (letter == u'm') {
      appendTwoDigits(text, fields.minute);
    } else {
      // Runs of other characters, such as dots and spaces, are copied as they stand.
      text += QStringView(pattern_).mid(i, length);
    }
    i += length;
  }
  return text;
}

const DateFormat& kGermanDayFormat() {
  static const DateFormat format(QStringLiteral("dd.MM.yyyy"));
  return format;
}

const DateFormat& kGermanDateFormat() {
  static const DateFormat format(QStringLiteral("dd.MM.yyyy HH:mm"));
  return format;
}

QString formatDateToLocalString(const DateTime& date, const QString& localeName) {
  const QLocale locale(localeName);
  // The patterns differ in their dots: none for English, one after the day by default, and for
  // Croatian another after the year.
  switch (locale.language()) {
    case QLocale::English:
      return DateFormat(QStringLiteral("d MMMM yyyy"), locale).format(date);
    case QLocale::Croatian:
      return DateFormat(QStringLiteral("d. MMMM yyyy."), locale).format(date);
    default:
      return DateFormat(QStringLiteral("d. MMMM yyyy"), locale).format(date);
  }
}

QString formatTimeRange(const DateTime& start, const DateTime& end, const QString& languageCode) {
  static const DateFormat time(QStringLiteral("HH:mm"));
  const QString from = time.format(start);
  const QString to = time.format(end);
  const QString suffix = languageCode == u"de" ? QStringLiteral(" Uhr") : QString();
  // The formatted texts are compared, not the moments, so 09:30:10 and 09:30:50 give the single
  // time "09:30".
  if (from == to) return from + suffix;
  return from + QChar(0x2013) + to + suffix;
}

QString currencyMapper(const QRegularExpressionMatch& match) { return match.captured(1) + u' '; }

QString formatEuro(double amount) {
  // Matches a digit followed by one or more full groups of three digits up to a non-digit. In
  // "1234567,50" these are the 1 and the 4, which gives "1 234 567,50"; the two decimals are too
  // few to match.
  static const QRegularExpression groups(QStringLiteral("(\\d)(?=(\\d{3})+(?!\\d))"));
  const QString plain = QString::number(amount, 'f', 2).replace(u'.', u',');
  QString grouped;
  // End of the text already taken over; what lies between two matches is copied from here, and the
  // rest after the loop.
  qsizetype copied = 0;
  for (auto it = groups.globalMatch(plain); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    grouped += plain.mid(copied, match.capturedStart() - copied);
    grouped += currencyMapper(match);
    copied = match.capturedEnd();
  }
  grouped += plain.mid(copied);
  return QStringLiteral("€ ") + grouped;
}

QString formatMoney(double amount, const QString& languageCode) {
  if (languageCode == u"de") return formatEuro(amount);
  // A plain minus: the locales would put a negative amount in brackets or use U+2212.
  const QString text = QLocale(languageCode).toCurrencyString(std::abs(amount), QStringLiteral("€"), 2);
  return amount < 0 ? u'-' + text : text;
}

QString formatOneDecimal(double value, const QString& languageCode) {
  const QLocale locale(languageCode);
  QString text = locale.toString(value, 'f', 1);
  // Tested after rounding, so 2.96 becomes "3.0" and then "3", while 2.5 keeps its decimal. The
  // separator comes from the locale, as in the text.
  if (text.endsWith(locale.decimalPoint() + u'0')) text.chop(locale.decimalPoint().size() + 1);
  return text;
}

QString formatBytes(qint64 bytes) {
  // The logarithm below needs a positive number.
  if (bytes <= 0) return QStringLiteral("0 Bytes");
  static constexpr std::array<const char*, 9> units = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
  // The index is the whole power of 1024 in the size: 1536 gives 1, and 1.5 rounds to "2 KB". The
  // largest qint64 gives 6, so the shift by 60 still fits.
  const auto index = static_cast<int>(std::floor(std::log(static_cast<double>(bytes)) / std::log(1024.0)));
  const auto divisor = static_cast<double>(qint64{1} << (10 * index));
  const double value = std::round(static_cast<double>(bytes) / divisor);
  return QString::number(value, 'f', 0) + u' ' + QLatin1String(units[static_cast<std::size_t>(index)]);
}
