/*
 * Paints a route's lines in the pixel coordinates of the map that the route currently uses. It
 * listens to the route for new lines or another map, and to that map for moves, zooms and resizes;
 * each of these asks for a repaint, which projects the points afresh.
 */
#include "route_lines_item.h"

#include <QPainter>
#include <QPolygonF>

namespace morvik {

RouteLinesItem::RouteLinesItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void RouteLinesItem::setRoute(RouteMap* route) {
  if (route == route_) return;
  // Without this the old route would go on triggering repaints and map changes here.
  if (route_) disconnect(route_, nullptr, this, nullptr);
  route_ = route;
  if (route_) {
    connect(route_, &RouteMap::polylinesChanged, this, [this] { update(); });
    connect(route_, &RouteMap::mapChanged, this, &RouteLinesItem::followMap);
  }
  // mapChanged reports later changes only, so the map the route already has is picked up here.
  followMap();
  emit routeChanged();
}

void RouteLinesItem::followMap() {
  if (map_) disconnect(map_, nullptr, this, nullptr);
  map_ = route_ ? route_->map() : nullptr;
  if (map_) {
    connect(map_, &MapPreview::locationChanged, this, [this] { update(); });
    connect(map_, &MapPreview::zoomChanged, this, [this] { update(); });
    connect(map_, &MapPreview::viewSizeChanged, this, [this] { update(); });
  }
  update();
}

void RouteLinesItem::paint(QPainter* painter) {
  if (!route_ || !map_) return;
  painter->setRenderHint(QPainter::Antialiasing);
  for (const RouteLine& line : route_->lines()) {
    if (line.points.empty()) continue;
    QPolygonF polyline;
    polyline.reserve(qsizetype(line.points.size()));
    for (const QPointF& point : line.points) polyline << map_->pointAt(point.x(), point.y());
    painter->setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A polyline of one point has no segment to draw; drawPoint with the round cap leaves a dot as
    // wide as the line.
    if (polyline.size() == 1)
      painter->drawPoint(polyline.first());
    else
      painter->drawPolyline(polyline);
  }
}

}  // namespace morvik

#include "moc_route_lines_item.cpp"
