#pragma once
// The distance between two points on the Earth.

namespace morvik::geodata {

// Kilometres between two points given in degrees: the haversine formula in its cosine form
// on a sphere of 6371 km.
double calculateDistanceKilometers(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace morvik::geodata
