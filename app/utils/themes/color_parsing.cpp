#include "color_parsing.h"

namespace morvik {
namespace {

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

std::optional<color::Argb> argbFromDigits(QString digits) {
  if (digits.size() == 6) digits.prepend(QStringLiteral("FF"));
  if (digits.size() != 8) return std::nullopt;
  bool ok = false;
  const color::Argb argb = digits.toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return argb;
}

}  // namespace

std::optional<color::Argb> parseColor(const QString& text) {
  QString digits;
  for (QChar c : text)
    if (isHexDigit(c)) digits.append(c);
  return argbFromDigits(digits);
}

color::Argb hexToColor(const QString& text) {
  QString digits = text;
  digits.remove(u'#');
  // toUInt also accepts a sign or a "0x" prefix; only plain digits count as a colour.
  for (QChar c : digits)
    if (!isHexDigit(c)) return kPinkAccent;
  return argbFromDigits(digits).value_or(kPinkAccent);
}

}  // namespace morvik
