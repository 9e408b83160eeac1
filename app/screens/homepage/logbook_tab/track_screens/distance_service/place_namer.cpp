/*
 * Finds a name for a coordinate by searching a list of places for the closest one. The first
 * lookup unpacks and parses the list and keeps it in places_; later lookups only search it.
 */
#include "place_namer.h"

#include "coordinates.h"
#include "gunzip.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlaces, "morvik.logbook.places", QtInfoMsg)

namespace morvik {

std::vector<NamedPlace> parsePlaces(const QString& text) {
  std::vector<NamedPlace> places;
  for (QStringView line : QStringView(text).split(u'\n')) {
    const QList<QStringView> fields = line.split(u'\t');
    // Lines without exactly three fields are passed over, and so is a heading such as "name,
    // latitude, longitude", whose numbers do not parse.
    if (fields.size() != 3) continue;
    bool latitudeRead = false, longitudeRead = false;
    const double latitude = fields[1].toDouble(&latitudeRead);
    const double longitude = fields[2].toDouble(&longitudeRead);
    if (latitudeRead && longitudeRead && !fields[0].isEmpty())
      places.push_back({fields[0].toString(), latitude, longitude});
  }
  return places;
}

std::optional<QString> nearestPlace(const std::vector<NamedPlace>& places, double latitude, double longitude,
                                    double maxKilometers) {
  const NamedPlace* nearest = nullptr;
  // Starting at the limit makes it the cut-off: with 5, a place 5.0 km away still counts and one
  // at 5.1 km does not. Of two equally near places the later one wins.
  double nearestKilometers = maxKilometers;
  for (const NamedPlace& place : places) {
    const double kilometers = geodata::calculateDistanceKilometers(latitude, longitude, place.latitude, place.longitude);
    if (kilometers <= nearestKilometers) {
      nearest = &place;
      nearestKilometers = kilometers;
    }
  }
  if (!nearest) return std::nullopt;
  return nearest->name;
}

PlaceListNamer::PlaceListNamer(std::function<QByteArray()> readAsset) : readAsset_(std::move(readAsset)) {}

QCoro::Task<std::optional<QString>> PlaceListNamer::nameAt(double latitude, double longitude) {
  if (!places_) {
    try {
      // places_ is assigned only once reading, unpacking and parsing have all succeeded, so an
      // exception leaves it empty.
      places_ = parsePlaces(QString::fromUtf8(geodata::gunzip(readAsset_())));
    } catch (const std::exception& error) {
      qCWarning(lcPlaces) << "The place list could not be read:" << error.what();
      co_return std::nullopt;
    }
  }
  co_return nearestPlace(*places_, latitude, longitude, kMaxKilometers);
}

}  // namespace morvik
