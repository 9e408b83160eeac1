#pragma once
// Draws the pen points of a pad signature: neighbours closer than the gap are joined, a wider
// jump (from one stroke to the next) is not. Points are in pad units; the painter scales them.

#include <QList>
#include <QPointF>

class QPainter;

namespace morvik::signature {

// A black pen five pad units wide with round ends, the canvas scaled by `scale`.
void paintCoordinates(QPainter& painter, const QList<QPointF>& points, qreal scale, qreal maxGap);

}  // namespace morvik::signature
