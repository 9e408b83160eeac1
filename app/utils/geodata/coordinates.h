#pragma once
// The distance between two points on the Earth.

namespace morvik::geodata {

// Kilometres between two points given in degrees: the haversine formula in its cosine form
// on a sphere of 6371 km.
double calculateDistanceKilometers(double latitude1, double longitude1, double latitude2, double longitude2);

// A point with the cosine of its latitude, for a track that measures each point from the one
// before it: each cosine is taken once.
struct MeasuredPoint {
  double latitude = 0;   // degrees
  double longitude = 0;  // degrees
  double cosLatitude = 1;
};

MeasuredPoint measuredPoint(double latitude, double longitude);
// The same kilometres as calculateDistanceKilometers, to the last bit.
double calculateDistanceKilometers(const MeasuredPoint& from, const MeasuredPoint& to);

}  // namespace morvik::geodata
