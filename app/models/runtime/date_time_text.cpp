// The model date grammar and the UTC writer.
#include "civil_time.h"
#include "date_time.h"

#include <algorithm>
#include <cstdio>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool atEnd() const { return pos_ == text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  // Either of two characters (compared in place: a search of the pair is a library call).
  bool takeEither(char a, char b) {
    if (atEnd() || (text_[pos_] != a && text_[pos_] != b)) return false;
    ++pos_;
    return true;
  }
  // Exactly `count` digits.
  std::optional<qint64> digits(size_t count) {
    if (text_.size() - pos_ < count) return std::nullopt;
    qint64 value = 0;
    for (size_t i = 0; i < count; ++i) {
      const char c = text_[pos_ + i];
      if (!isDigit(c)) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    return value;
  }
  bool digitsFollow(size_t count) const {
    if (text_.size() - pos_ < count) return false;
    for (size_t i = 0; i < count; ++i)
      if (!isDigit(text_[pos_ + i])) return false;
    return true;
  }
  // One or more digits, read as microseconds: the first six count, the rest are dropped.
  std::optional<qint64> fraction() {
    if (!isDigit(peek())) return std::nullopt;
    qint64 value = 0;
    for (int i = 0; i < 6; ++i) value = value * 10 + (isDigit(peek()) ? text_[pos_++] - '0' : 0);
    while (isDigit(peek())) ++pos_;
    return value;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

struct Parts {
  qint64 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, microsecond = 0;
  bool utc = false;
};

// The time, after "T" or " ": hh[[:]mm[[:]ss[(.|,)fraction]]], then an optional zone.
bool parseTime(Cursor& in, Parts& parts) {
  const auto hour = in.digits(2);
  if (!hour) return false;
  parts.hour = *hour;
  Cursor save = in;
  in.take(':');
  if (const auto minute = in.digits(2)) {
    parts.minute = *minute;
    save = in;
    in.take(':');
    if (const auto second = in.digits(2)) {
      parts.second = *second;
      save = in;
      if (in.takeEither('.', ',')) {
        const auto fraction = in.fraction();
        if (!fraction) return false;
        parts.microsecond = *fraction;
      }
    } else {
      in = save;
    }
  } else {
    in = save;
  }
  // Zone: [ ](Z|z|(+|-)hh[[:]mm]).
  save = in;
  in.take(' ');
  if (in.takeEither('Z', 'z')) {
    parts.utc = true;
    return true;
  }
  const char sign = in.peek();
  if (sign == '+' || sign == '-') {
    in.take(sign);
    const auto zoneHours = in.digits(2);
    if (!zoneHours) return false;
    qint64 zoneMinutes = 0;
    const Cursor afterHours = in;
    in.take(':');
    if (const auto minutes = in.digits(2))
      zoneMinutes = *minutes;
    else
      in = afterHours;
    const qint64 offset = *zoneHours * 60 + zoneMinutes;
    parts.minute -= sign == '+' ? offset : -offset;
    parts.utc = true;
    return true;
  }
  in = save;
  return true;
}

// The whole text with a year of exactly `yearDigits` digits.
std::optional<Parts> parseWithYearDigits(std::string_view text, size_t yearDigits) {
  Cursor in(text);
  Parts parts;
  const bool negative = in.peek() == '-';
  if (!in.takeEither('+', '-') && !isDigit(in.peek())) return std::nullopt;
  const auto year = in.digits(yearDigits);
  if (!year) return std::nullopt;
  parts.year = negative ? -*year : *year;
  in.take('-');
  const auto month = in.digits(2);
  if (!month) return std::nullopt;
  in.take('-');
  const auto day = in.digits(2);
  if (!day) return std::nullopt;
  parts.month = *month;
  parts.day = *day;
  if (in.takeEither('T', ' ') && !parseTime(in, parts)) return std::nullopt;
  if (!in.atEnd()) return std::nullopt;
  return parts;
}

// The digit at `at`; anything else sets `notDigits`.
inline qint64 digitAt(std::string_view text, size_t at, unsigned& notDigits) {
  const unsigned value = static_cast<unsigned char>(text[at]) - unsigned{'0'};
  notDigits |= value > 9;
  return value;
}

inline qint64 twoDigitsAt(std::string_view text, size_t at, unsigned& notDigits) {
  return digitAt(text, at, notDigits) * 10 + digitAt(text, at + 1, notDigits);
}

// The form servers and our writer give, "YYYY-MM-DDTHH:MM:SS[.fraction]Z", read at fixed
// places without the grammar's backtracking; nothing for any other text. It gives what the
// grammar gives for these texts.
std::optional<Parts> parseCommonForm(std::string_view text) {
  if (text.size() < 20 || text.back() != 'Z' || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // Every digit is checked, but only once all are read: one branch rather than one a digit.
  unsigned notDigits = 0;
  Parts parts;
  parts.year = twoDigitsAt(text, 0, notDigits) * 100 + twoDigitsAt(text, 2, notDigits);
  parts.month = twoDigitsAt(text, 5, notDigits);
  parts.day = twoDigitsAt(text, 8, notDigits);
  parts.hour = twoDigitsAt(text, 11, notDigits);
  parts.minute = twoDigitsAt(text, 14, notDigits);
  parts.second = twoDigitsAt(text, 17, notDigits);
  parts.utc = true;
  if (notDigits) return std::nullopt;
  // What lies between the seconds and the "Z": nothing, or a fraction whose first six digits count.
  const size_t end = text.size() - 1;
  if (end == 19) return parts;
  if (text[19] != '.' || end == 20) return std::nullopt;
  static constexpr qint64 kPlaces[] = {100'000, 10'000, 1'000, 100, 10, 1};
  for (size_t at = 20; at < end; ++at) {
    const qint64 value = digitAt(text, at, notDigits);
    if (at < 26) parts.microsecond += value * kPlaces[at - 20];
  }
  if (notDigits) return std::nullopt;
  return parts;
}

void appendPadded(std::string& out, qint64 value, int width) {
  char buffer[24];
  const int length = std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
  out.append(buffer, static_cast<size_t>(length));
}

}  // namespace

std::optional<DateTime> DateTime::parse(std::string_view text) {
  if (const auto parts = parseCommonForm(text))
    return fromParts(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second,
                     parts->microsecond, parts->utc);
  // The year takes four to six digits; like a regular expression, prefer the longest that
  // lets the rest of the text match. A year longer than the digits that lead the text (after
  // a sign) cannot match, so the common "2026-..." is parsed once.
  const size_t signs = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
  size_t leadingDigits = 0;
  while (leadingDigits < 6 && signs + leadingDigits < text.size() && isDigit(text[signs + leadingDigits]))
    ++leadingDigits;
  for (size_t yearDigits = std::max<size_t>(leadingDigits, 4); yearDigits >= 4; --yearDigits) {
    if (const auto parts = parseWithYearDigits(text, yearDigits))
      return fromParts(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second,
                       parts->microsecond, parts->utc);
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::parse(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::string DateTime::toUtcTextUtf8() const {
  const qint64 days = civil::floorDiv(microseconds_, 86'400'000'000);
  const qint64 inDay = microseconds_ - days * 86'400'000'000;
  const civil::Date date = civil::civilFromDays(days);
  std::string out;
  out.reserve(32);
  const qint64 year = date.year;
  if (year > 9999 || year < -9999) {
    out += year < 0 ? '-' : '+';
    appendPadded(out, year < 0 ? -year : year, 6);
  } else {
    if (year < 0) out += '-';
    appendPadded(out, year < 0 ? -year : year, 4);
  }
  const qint64 seconds = inDay / 1'000'000;
  const qint64 micros = inDay % 1'000'000;
  out += '-';
  appendPadded(out, date.month, 2);
  out += '-';
  appendPadded(out, date.day, 2);
  out += 'T';
  appendPadded(out, seconds / 3600, 2);
  out += ':';
  appendPadded(out, seconds / 60 % 60, 2);
  out += ':';
  appendPadded(out, seconds % 60, 2);
  out += '.';
  appendPadded(out, micros / 1000, 3);
  if (micros % 1000 != 0) appendPadded(out, micros % 1000, 3);
  out += 'Z';
  return out;
}

QString DateTime::toUtcText() const { return QString::fromStdString(toUtcTextUtf8()); }
