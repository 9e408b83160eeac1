/*
 * Records pen strokes as lists of points and turns them into pixels, on a given painter or as PNG
 * bytes. The begin, extend and end calls build the last entry of strokes_, while undo_ and redo_
 * hold whole copies of strokes_ to swap in. Painting rests on two pieces of state: cache_, a
 * picture without the growing stroke, and paintedPoints_, how much of that stroke is already
 * painted. Code that changes the pen or the finished strokes must drop cache_, or paint() shows
 * the old picture.
 */
#include "signature_drawing.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace morvik::signature {

SignatureDrawing::SignatureDrawing(QColor penColor, qreal penWidth) : penColor_(penColor), penWidth_(penWidth) {}

void SignatureDrawing::setPen(QColor color, qreal width) {
  penColor_ = color;
  penWidth_ = width;
  invalidateCache();
}

void SignatureDrawing::pushUndoStep() {
  // Has to run before the change, since it stores strokes_ as it stands. A 31st step pushes out
  // the oldest one.
  undo_.append(strokes_);
  if (undo_.size() > kMaxUndoSteps) undo_.removeFirst();
  redo_.clear();
}

void SignatureDrawing::beginStroke(QPointF point) {
  if (drawing_) endStroke();
  pushUndoStep();
  strokes_.append(QPolygonF{point});
  drawing_ = true;
  paintedPoints_ = 0;
}

void SignatureDrawing::extendStroke(QPointF point) {
  if (!drawing_) return;
  strokes_.last().append(point);
}

void SignatureDrawing::endStroke() {
  if (!drawing_) return;
  drawing_ = false;
  // The cache lacks the stroke just finished, so the next paint() has to build it anew.
  invalidateCache();
}

void SignatureDrawing::clear() {
  endStroke();
  pushUndoStep();
  strokes_.clear();
  invalidateCache();
}

void SignatureDrawing::undo() {
  endStroke();
  if (undo_.isEmpty()) return;
  redo_.append(strokes_);
  strokes_ = undo_.takeLast();
  invalidateCache();
}

void SignatureDrawing::redo() {
  endStroke();
  if (redo_.isEmpty()) return;
  // No limit is needed here: undo and redo move states between two lists that together hold at
  // most 30.
  undo_.append(strokes_);
  strokes_ = redo_.takeLast();
  invalidateCache();
}

void SignatureDrawing::paintStroke(QPainter& painter, const QPolygonF& stroke) const {
  // A polyline of one point has no segment to draw, so a tap becomes a dot.
  if (stroke.size() == 1)
    painter.drawPoint(stroke.first());
  else
    painter.drawPolyline(stroke);
}

void SignatureDrawing::paintStrokes(QPainter& painter, const QList<QPolygonF>& strokes) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QPolygonF& stroke : strokes) paintStroke(painter, stroke);
}

void SignatureDrawing::paint(QPainter& painter, QSize size, bool onlyNewSegments) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (onlyNewSegments && drawing_ && cache_.size() == size) {
    const QPolygonF& stroke = strokes_.last();
    // Steps back one point so that new segments join the painted ones: with 3 of 5 points painted,
    // from is 2 and points 2 to 4 give two segments.
    const qsizetype from = std::max<qsizetype>(paintedPoints_ - 1, 0);
    painter.setPen(pen);
    if (stroke.size() - from == 1)
      painter.drawPoint(stroke[from]);
    else if (stroke.size() > from)
      painter.drawPolyline(stroke.constData() + from, int(stroke.size() - from));
    paintedPoints_ = stroke.size();
    return;
  }
  const qsizetype finished = drawing_ ? strokes_.size() - 1 : strokes_.size();
  // A dropped cache is a null image, whose size differs from that of a real area, so this covers
  // both a resize and a changed drawing.
  if (cache_.size() != size) {
    cache_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    cache_.fill(Qt::transparent);
    QPainter cachePainter(&cache_);
    paintStrokes(cachePainter, strokes_.first(finished));
  }
  painter.drawImage(0, 0, cache_);
  if (drawing_) {
    painter.setPen(pen);
    paintStroke(painter, strokes_.last());
    paintedPoints_ = strokes_.last().size();
  }
}

QRectF SignatureDrawing::unpaintedArea() const {
  if (!drawing_) return {};
  const QPolygonF& stroke = strokes_.last();
  const qsizetype from = std::max<qsizetype>(paintedPoints_ - 1, 0);
  if (from >= stroke.size()) return {};
  QPointF low = stroke[from], high = stroke[from];
  for (qsizetype i = from + 1; i < stroke.size(); ++i) {
    low = QPointF(std::min(low.x(), stroke[i].x()), std::min(low.y(), stroke[i].y()));
    high = QPointF(std::max(high.x(), stroke[i].x()), std::max(high.y(), stroke[i].y()));
  }
  const qreal margin = penWidth_ + 1;
  return QRectF(low, high).adjusted(-margin, -margin, margin, margin);
}

QByteArray SignatureDrawing::toPng(QSize size) const {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&image);
    paintStrokes(painter, strokes_);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace morvik::signature
