#include "coordinate_painter.h"

#include "coordinate_painting.h"

namespace morvik::signature {

// Only another list repaints: the pad view hands over a fresh copy at most ten times a second.
void CoordinatePainter::setPoints(const QList<QPointF>& points) {
  if (points.isSharedWith(points_)) return;
  points_ = points;
  emit pointsChanged();
  update();
}

void CoordinatePainter::setXResolution(qreal resolution) {
  if (!(resolution > 0) || qFuzzyCompare(resolution, xResolution_)) return;
  xResolution_ = resolution;
  emit xResolutionChanged();
  update();
}

void CoordinatePainter::paint(QPainter* painter) { paintCoordinates(*painter, points_, width() / xResolution_, maxGap_); }

}  // namespace morvik::signature

#include "moc_coordinate_painter.cpp"
