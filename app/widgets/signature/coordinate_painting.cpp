/*
 * Cuts the point list into runs at the wide gaps and draws each run as one polyline.
 */
#include "coordinate_painting.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace morvik::signature {

void paintCoordinates(QPainter& painter, const QList<QPointF>& points, qreal scale, qreal maxGap) {
  painter.save();
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Each run of joined points goes out as one polyline.
  qsizetype runStart = 0;
  auto flush = [&](qsizetype end) {
    // A run of a single point has no line to draw and is skipped.
    if (end - runStart >= 2) painter.drawPolyline(points.constData() + runStart, int(end - runStart));
    runStart = end;
  };
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF step = points[i] - points[i - 1];
    // With maxGap 20 and x values 0, 10, 50, 60 on one height, the cut falls at index 2.
    if (std::hypot(step.x(), step.y()) >= maxGap) flush(i);
  }
  // The last run has no gap after it to flush it.
  flush(points.size());
  painter.restore();
}

}  // namespace morvik::signature
