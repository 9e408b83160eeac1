/*
 * Reads a practice area's text as a position or a web address and picks the link to open.
 */
#include "practice_area_location.h"

#include "contact_card.h"

#include <QStringList>

namespace morvik {

std::optional<std::pair<double, double>> parseLatLng(const QString& text) {
  QString compact;
  // Lets "52.5, 13.4" split into 52.5 and 13.4.
  for (const QChar character : text)
    if (!character.isSpace()) compact += character;
  const QStringList parts = compact.split(u',');
  // Decimal commas do not pass: "52,5,13,4" gives four parts.
  if (parts.size() != 2) return std::nullopt;
  bool latitudeRead = false;
  bool longitudeRead = false;
  const double latitude = parts[0].toDouble(&latitudeRead);
  const double longitude = parts[1].toDouble(&longitudeRead);
  // An empty part fails too, as in "52.5,".
  if (!latitudeRead || !longitudeRead) return std::nullopt;
  return std::make_pair(latitude, longitude);
}

bool isWebUrl(const QString& text) { return text.startsWith(u"http://") || text.startsWith(u"https://"); }

QString practiceAreaLink(const QString& text, const QString& mapSearchHost) {
  return isWebUrl(text) ? text : mapSearchLink(mapSearchHost, text);
}

}  // namespace morvik
