#pragma once
// Where a practice area is: its text is a position ("lat,lng"), a web address or a postal
// address; the link its card opens.

#include <QString>

#include <optional>
#include <utility>

namespace morvik {

// Blanks removed, split at ","; exactly two decimal numbers are latitude and longitude (no
// range check).
std::optional<std::pair<double, double>> parseLatLng(const QString& text);
// Begins with "http://" or "https://".
bool isWebUrl(const QString& text);
// A web address as it is; anything else is searched for on the map service.
QString practiceAreaLink(const QString& text, const QString& mapSearchHost);

}  // namespace morvik
