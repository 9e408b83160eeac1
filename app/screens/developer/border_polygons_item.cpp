/*
 * Paints the controller's rings as filled polygons in the coordinates of the map view. It keeps no
 * projected points: the signals of the controller and the map merely schedule a repaint, and each
 * paint projects the rings afresh.
 */
#include "border_polygons_item.h"

#include "border_check_map_controller.h"
#include "map_preview.h"

#include <QPainter>
#include <QPolygonF>

namespace morvik {

BorderPolygonsItem::BorderPolygonsItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void BorderPolygonsItem::setController(BorderCheckMapController* controller) {
  if (controller == controller_) return;
  // Drops all connections from the old controller to this item, or its ring changes would go on
  // repainting it.
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  if (controller_) connect(controller_, &BorderCheckMapController::ringsChanged, this, [this] { update(); });
  update();
  emit controllerChanged();
}

void BorderPolygonsItem::setMap(MapPreview* map) {
  if (map == map_) return;
  if (map_) disconnect(map_, nullptr, this, nullptr);
  map_ = map;
  if (map_) {
    connect(map_, &MapPreview::locationChanged, this, [this] { update(); });
    connect(map_, &MapPreview::zoomChanged, this, [this] { update(); });
    connect(map_, &MapPreview::viewSizeChanged, this, [this] { update(); });
  }
  update();
  emit mapChanged();
}

void BorderPolygonsItem::paint(QPainter* painter) {
  // Both are QPointers, so a controller or map that has been destroyed reads as null and nothing
  // is painted.
  if (!controller_ || !map_) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  QColor blue(0xFF2196F3u);
  blue.setAlphaF(0.3f);
  painter->setBrush(blue);
  for (const geodata::GeoRing& ring : controller_->rings()) {
    QPolygonF polygon;
    polygon.reserve(qsizetype(ring.size()));
    for (const geodata::GeoPoint& point : ring) polygon << map_->pointAt(point.latitude, point.longitude);
    // drawPolygon joins the last point to the first, so a ring need not repeat its starting point.
    painter->drawPolygon(polygon);
  }
}

}  // namespace morvik

#include "moc_border_polygons_item.cpp"
