#pragma once
// A freehand drawing (a signature) with its undo history: strokes of points in logical pixels,
// painted with one pen. Finished strokes are kept as a picture; while a stroke grows, a repaint
// of the area it grew by draws only its new segments over what is already painted.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace morvik::signature {

class SignatureDrawing {
 public:
  static constexpr int kMaxUndoSteps = 30;

  SignatureDrawing(QColor penColor = Qt::black, qreal penWidth = 2);

  void setPen(QColor color, qreal width);
  QColor penColor() const { return penColor_; }
  qreal penWidth() const { return penWidth_; }

  // One stroke: begun, extended point by point, ended. A stroke is one undo step.
  void beginStroke(QPointF point);
  void extendStroke(QPointF point);
  void endStroke();
  bool drawing() const { return drawing_; }

  // Clearing is a step of its own, so it can be undone, even on an empty drawing.
  void clear();
  bool canUndo() const { return !undo_.isEmpty(); }
  bool canRedo() const { return !redo_.isEmpty(); }
  void undo();
  void redo();

  const QList<QPolygonF>& strokes() const { return strokes_; }
  bool isEmpty() const { return strokes_.isEmpty(); }

  // Paints the drawing at its own coordinates into an area of `size`: all of it, or with
  // `onlyNewSegments` just the growing stroke's segments not painted yet.
  void paint(QPainter& painter, QSize size, bool onlyNewSegments = false);
  // Where the growing stroke's unpainted segments lie, pen included; empty when none.
  QRectF unpaintedArea() const;
  // One image pixel per logical pixel, on transparency; empty bytes when it cannot be encoded.
  QByteArray toPng(QSize size) const;

 private:
  void pushUndoStep();
  void invalidateCache() { cache_ = {}; }
  void paintStrokes(QPainter& painter, const QList<QPolygonF>& strokes) const;
  void paintStroke(QPainter& painter, const QPolygonF& stroke) const;

  QColor penColor_;
  qreal penWidth_;
  QList<QPolygonF> strokes_;  // the last one grows while `drawing_`
  QList<QList<QPolygonF>> undo_;
  QList<QList<QPolygonF>> redo_;
  bool drawing_ = false;
  qsizetype paintedPoints_ = 0;  // of the growing stroke
  QImage cache_;  // the finished strokes at the last painted size
};

}  // namespace morvik::signature
