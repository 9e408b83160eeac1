/*
 * Computes great-circle distances; both public overloads end in the same helper and differ only in
 * whether the latitudes' cosines are worked out on the spot or brought along.
 */
#include "coordinates.h"

#include <cmath>

namespace morvik::geodata {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;  // pi / 180

inline double haversineKilometers(double latitude1, double longitude1, double cosLatitude1, double latitude2,
                                  double longitude2, double cosLatitude2) {
  constexpr double k = kRadiansPerDegree;
  // Uses (1 - cos d) / 2 = sin²(d / 2) for both differences.
  const double a = 0.5 - std::cos((latitude2 - latitude1) * k) / 2 +
                   cosLatitude1 * cosLatitude2 * (1 - std::cos((longitude2 - longitude1) * k)) / 2;
  // 12742 is twice the radius of 6371 km. One degree of latitude gives about 111.19.
  return 12742 * std::asin(std::sqrt(a));
}

}  // namespace

double calculateDistanceKilometers(double latitude1, double longitude1, double latitude2, double longitude2) {
  return haversineKilometers(latitude1, longitude1, std::cos(latitude1 * kRadiansPerDegree), latitude2, longitude2,
                             std::cos(latitude2 * kRadiansPerDegree));
}

// The cosine belongs to this latitude; changing the latitude alone afterwards would falsify
// distances.
MeasuredPoint measuredPoint(double latitude, double longitude) {
  return {latitude, longitude, std::cos(latitude * kRadiansPerDegree)};
}

double calculateDistanceKilometers(const MeasuredPoint& from, const MeasuredPoint& to) {
  return haversineKilometers(from.latitude, from.longitude, from.cosLatitude, to.latitude, to.longitude,
                             to.cosLatitude);
}

}  // namespace morvik::geodata
