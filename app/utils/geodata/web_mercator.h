#pragma once
// Web Mercator (the XYZ tile scheme): tile numbers of a location and the tiles that cover a
// view centred on it, drawn from whole-zoom tiles scaled to a fractional zoom.

#include <QPointF>
#include <QSizeF>

#include <utility>
#include <vector>

namespace morvik::geodata {

constexpr int kTileSize = 256;

struct TileId {
  int zoom = 0;
  int x = 0;
  int y = 0;
  bool operator==(const TileId&) const = default;
};

// The location's position in pixels of the whole world at that zoom.
QPointF worldPixel(double latitude, double longitude, int zoom);
TileId tileAt(double latitude, double longitude, int zoom);

// The point of a view of viewSize centred on the centre at the fractional zoom where the location
// lies, and its inverse: the location under a point of the view.
QPointF viewPoint(double latitude, double longitude, double centreLatitude, double centreLongitude, double zoom,
                  QSizeF viewSize);
std::pair<double, double> locationAt(QPointF point, double centreLatitude, double centreLongitude, double zoom,
                                     QSizeF viewSize);

struct Camera {
  double latitude = 0;
  double longitude = 0;
  double zoom = 0;
};

// The camera that shows the box from (minLatitude, minLongitude) to (maxLatitude,
// maxLongitude) in a view of viewSize with `padding` pixels free on every side: centred on the
// box's middle in the projection, at the largest zoom that fits, at most maxZoom.
Camera fitCamera(double minLatitude, double minLongitude, double maxLatitude, double maxLongitude, QSizeF viewSize,
                 double padding, double maxZoom);

struct PlacedTile {
  TileId id;
  QPointF topLeft;  // in the view's pixels
  double size = 0;  // edge length in the view's pixels
};

// The tiles of zoom ceil(zoom) that cover a view of viewSize centred on the location at the
// fractional zoom, each scaled by 2^(zoom - ceil(zoom)). Rows beyond the poles are left out;
// columns wrap around the date line.
std::vector<PlacedTile> tilesCovering(double latitude, double longitude, double zoom, QSizeF viewSize);

// "{z}", "{x}" and "{y}" of the template replaced by the tile's numbers.
QString tileUrl(const QString& urlTemplate, const TileId& tile);

}  // namespace morvik::geodata
