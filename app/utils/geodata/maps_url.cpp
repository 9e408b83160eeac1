#include "maps_url.h"

#include <charconv>
#include <cmath>

namespace morvik::geodata {

QString shortestDecimal(double value) {
  // std::to_chars without a precision gives the shortest text that reads back the same;
  // the fixed form keeps exponents out of the link.
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return QString::number(value, 'f');
  QString text = QString::fromLatin1(buffer, int(end - buffer));
  if (std::isfinite(value) && !text.contains(u'.')) text += QStringLiteral(".0");
  return text;
}

QString buildUniversalMapsUrl(double latitude, double longitude, const QString& host) {
  return QStringLiteral("https://") + host + QStringLiteral("/maps/search/?api=1&query=") + shortestDecimal(latitude) +
         u',' + shortestDecimal(longitude);
}

}  // namespace morvik::geodata
