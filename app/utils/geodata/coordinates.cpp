#include "coordinates.h"

#include <cmath>

namespace morvik::geodata {

double calculateDistanceKilometers(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double k = 0.017453292519943295;  // pi / 180
  const double a = 0.5 - std::cos((latitude2 - latitude1) * k) / 2 +
                   std::cos(latitude1 * k) * std::cos(latitude2 * k) * (1 - std::cos((longitude2 - longitude1) * k)) / 2;
  return 12742 * std::asin(std::sqrt(a));
}

}  // namespace morvik::geodata
