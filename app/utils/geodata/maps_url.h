#pragma once
// The map-search link of a location: "https://<host>/maps/search/?api=1&query=<lat>,<lon>",
// each number the shortest decimal that reads back the same, whole numbers with ".0".

#include <QString>

namespace morvik::geodata {

QString shortestDecimal(double value);
QString buildUniversalMapsUrl(double latitude, double longitude, const QString& host);

}  // namespace morvik::geodata
