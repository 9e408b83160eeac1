/*
 * Turns latitude and longitude into pixels of a square world map and back, and derives the camera
 * and tile list of a map view from them. worldPixel is the base of the rest: the functions that
 * take a fractional zoom call it at zoom 0 and multiply by 2^zoom, while tilesCovering calls it at
 * the next whole zoom and shrinks the result. Nothing is kept between calls.
 */
#include "web_mercator.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik::geodata {

namespace {

// Web Mercator stops short of the poles.
constexpr double kMaxLatitude = 85.05112878;

// The location at a pixel of the world at zoom 0.
std::pair<double, double> locationOfWorldPixel(QPointF world) {
  // Zoom 0 is one tile of 256 pixels, so x = 128 gives longitude 0 and x = 256 gives 180.
  const double longitude = world.x() / kTileSize * 360 - 180;
  // Runs from pi at the top edge through 0 at the equator to -pi at the bottom; atan(sinh()) then
  // undoes the logarithm in worldPixel.
  const double mercator = std::numbers::pi * (1 - 2 * world.y() / kTileSize);
  return {std::atan(std::sinh(mercator)) * 180 / std::numbers::pi, longitude};
}

}  // namespace

QPointF worldPixel(double latitude, double longitude, int zoom) {
  const double world = kTileSize * std::ldexp(1.0, zoom);
  // At a pole the tangent and 1/cos below grow without bound; the clamp keeps y within the map's
  // square.
  const double lat = std::clamp(latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180;
  const double x = (longitude + 180) / 360 * world;
  const double y = (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2 * world;
  return {x, y};
}

TileId tileAt(double latitude, double longitude, int zoom) {
  const QPointF pixel = worldPixel(latitude, longitude, zoom);
  const int count = 1 << zoom;
  // Longitude 180 lies on the far edge: at zoom 1, x is 512 and 512 / 256 gives column 2, which
  // the clamp brings back to 1.
  const int x = std::clamp(int(std::floor(pixel.x() / kTileSize)), 0, count - 1);
  const int y = std::clamp(int(std::floor(pixel.y() / kTileSize)), 0, count - 1);
  return {zoom, x, y};
}

QPointF viewPoint(double latitude, double longitude, double centreLatitude, double centreLongitude, double zoom,
                  QSizeF viewSize) {
  const double scale = std::exp2(zoom);
  const QPointF offset = (worldPixel(latitude, longitude, 0) - worldPixel(centreLatitude, centreLongitude, 0)) * scale;
  return offset + QPointF(viewSize.width() / 2, viewSize.height() / 2);
}

std::pair<double, double> locationAt(QPointF point, double centreLatitude, double centreLongitude, double zoom,
                                     QSizeF viewSize) {
  const double scale = std::exp2(zoom);
  return locationOfWorldPixel(worldPixel(centreLatitude, centreLongitude, 0) +
                              (point - QPointF(viewSize.width() / 2, viewSize.height() / 2)) / scale);
}

Camera fitCamera(double minLatitude, double minLongitude, double maxLatitude, double maxLongitude, QSizeF viewSize,
                 double padding, double maxZoom) {
  const QPointF southWest = worldPixel(minLatitude, minLongitude, 0);
  const QPointF northEast = worldPixel(maxLatitude, maxLongitude, 0);
  const auto [latitude, longitude] = locationOfWorldPixel((southWest + northEast) / 2);
  // A box of no size in one direction leaves the other to decide, and one of no size at all maxZoom.
  const double width = std::max(viewSize.width() - 2 * padding, 1.0);
  // Padding that uses up the view would give zero or less here, and the logarithm below needs a
  // positive number.
  const double height = std::max(viewSize.height() - 2 * padding, 1.0);
  const double scaleX = width / std::abs(northEast.x() - southWest.x());
  const double scaleY = height / std::abs(northEast.y() - southWest.y());
  // The smaller scale fits both directions: scales of 8 and 4 give log2(4) = zoom 2.
  return {latitude, longitude, std::min(maxZoom, std::log2(std::min(scaleX, scaleY)))};
}

std::vector<PlacedTile> tilesCovering(double latitude, double longitude, double zoom, QSizeF viewSize) {
  // Rounding up means tiles are shrunk, not enlarged: zoom 3.5 takes tiles of zoom 4 at scale
  // 0.707, about 181 pixels wide.
  const int tileZoom = int(std::ceil(zoom));
  const double scale = std::exp2(zoom - tileZoom);
  const double size = kTileSize * scale;
  const QPointF centre = worldPixel(latitude, longitude, tileZoom);
  const double halfWidth = viewSize.width() / 2 / scale, halfHeight = viewSize.height() / 2 / scale;
  const int count = 1 << tileZoom;

  std::vector<PlacedTile> tiles;
  // Columns may run below 0 or past the last one; the position uses this raw number, the tile's id
  // the wrapped one.
  const int firstX = int(std::floor((centre.x() - halfWidth) / kTileSize));
  const int lastX = int(std::floor((centre.x() + halfWidth) / kTileSize));
  const int firstY = std::max(0, int(std::floor((centre.y() - halfHeight) / kTileSize)));
  const int lastY = std::min(count - 1, int(std::floor((centre.y() + halfHeight) / kTileSize)));
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = firstX; x <= lastX; ++x) {
      const QPointF topLeft((x * kTileSize - centre.x()) * scale + viewSize.width() / 2,
                            (y * kTileSize - centre.y()) * scale + viewSize.height() / 2);
      // The remainder of a negative number is negative in C++, hence the added count: with 4
      // columns, -1 becomes 3 and 5 becomes 1.
      tiles.push_back({{tileZoom, ((x % count) + count) % count, y}, topLeft, size});
    }
  }
  return tiles;
}

QString tileUrl(const QString& urlTemplate, const TileId& tile) {
  QString url = urlTemplate;
  url.replace(QLatin1String("{z}"), QString::number(tile.zoom));
  url.replace(QLatin1String("{x}"), QString::number(tile.x));
  url.replace(QLatin1String("{y}"), QString::number(tile.y));
  return url;
}

}  // namespace morvik::geodata
