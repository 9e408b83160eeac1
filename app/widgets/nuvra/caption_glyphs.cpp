/*
 * Draws the four caption glyphs in two ways. paintWin10Glyph() strokes lines whose end points
 * follow the given size, while paintWin11Glyph() fills a path that win11GlyphPath() takes from one
 * builder per glyph, in fixed grid coordinates. Both bracket their changes with save() and
 * restore(), so the caller's pen, brush and render hints survive.
 */
#include "caption_glyphs.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace morvik {
namespace {

QPainterPath roundedFrame(QRectF outer, qreal outerRadius, QRectF inner, qreal innerRadius) {
  QPainterPath frame;
  frame.addRoundedRect(outer, outerRadius, outerRadius);
  QPainterPath hole;
  hole.addRoundedRect(inner, innerRadius, innerRadius);
  // Reversed so that its winding cancels the outer contour's: +1 and -1 give 0 inside, which keeps
  // the hole open under non-zero filling.
  frame.addPath(hole.toReversed());
  return frame;
}

QPainterPath minimizePath() {
  QPainterPath bar;
  bar.addRoundedRect(QRectF(QPointF(3, 6.99902), QPointF(13, 8)), 0.5, 0.5);
  return bar;
}

QPainterPath maximizePath() {
  return roundedFrame({QPointF(3, 3), QPointF(13, 13)}, 1.47461, {QPointF(4.00098, 4.00098), QPointF(11.999, 11.999)},
                      0.49805);
}

QPainterPath restorePath() {
  // The window behind: a band along its top and right edges that stops short of the front window.
  QPainterPath path;
  path.moveTo(11.999, 5.96387);
  // This inner corner and the outer one below share the centre (10, 6) with radii 2 and 3, which
  // makes the band one unit wide.
  path.arcTo(QRectF(8, 4, 4, 4), 0, 90);
  path.lineTo(5.08496, 4.00098);
  // Starts at 160.5 degrees, where the circle round (6.5, 4.5) meets y = 4, and sweeps clockwise
  // to its top at 90 degrees; positive angles run counter-clockwise in Qt.
  path.arcTo(QRectF(5, 3, 3, 3), 160.5, -70.5);
  path.lineTo(9.99707, 3);
  path.arcTo(QRectF(7, 3, 6, 6), 90, -90);
  path.lineTo(13, 9.49902);
  path.arcTo(QRectF(10, 8, 3, 3), 0, -70.5);
  path.closeSubpath();
  path.addPath(roundedFrame({QPointF(3, 5.00195), QPointF(10.998, 13)}, 1.47461,
                            {QPointF(4.00098, 5.99805), QPointF(10.002, 11.999)}, 0.5));
  return path;
}

QPainterPath closePath() {
  QPainterPath bars;
  bars.moveTo(3.5, 3.5);
  bars.lineTo(12.5, 12.5);
  bars.moveTo(12.5, 3.5);
  bars.lineTo(3.5, 12.5);
  QPainterPathStroker stroker;
  stroker.setWidth(1);
  stroker.setCapStyle(Qt::RoundCap);
  // simplified() merges the two crossing strokes into one outline without intersections.
  return stroker.createStroke(bars).simplified();
}

}  // namespace

void paintWin10Glyph(QPainter& painter, CaptionGlyph glyph, QSizeF size, const QColor& color) {
  const qreal w = size.width();
  const qreal h = size.height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1));
  painter.setBrush(Qt::NoBrush);
  switch (glyph) {
    case CaptionGlyph::minimize:
      painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
      break;
    case CaptionGlyph::maximize:
      painter.drawRect(QRectF(QPointF(0, 0), QPointF(w - 1, h - 1)));
      break;
    case CaptionGlyph::restore:
      // In a 10 x 10 box the front frame spans (0, 2) to (8, 10); the four lines trace only the
      // part of the rear window that it leaves visible.
      painter.drawRect(QRectF(QPointF(0, 2), QPointF(w - 2, h)));
      painter.drawLine(QPointF(2, 2), QPointF(2, 0));
      painter.drawLine(QPointF(2, 0), QPointF(w, 0));
      painter.drawLine(QPointF(w, 0), QPointF(w, h - 2));
      painter.drawLine(QPointF(w, h - 2), QPointF(w - 2, h - 2));
      break;
    case CaptionGlyph::close:
      painter.drawLine(QPointF(0, 0), QPointF(w, h));
      painter.drawLine(QPointF(w, 0), QPointF(0, h));
      break;
  }
  painter.restore();
}

QPainterPath win11GlyphPath(CaptionGlyph glyph) {
  switch (glyph) {
    case CaptionGlyph::minimize:
      return minimizePath();
    case CaptionGlyph::maximize:
      return maximizePath();
    case CaptionGlyph::restore:
      return restorePath();
    case CaptionGlyph::close:
      return closePath();
  }
  return {};
}

void paintWin11Glyph(QPainter& painter, CaptionGlyph glyph, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // With no pen the path is only filled; a stroke would thicken the shape.
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(win11GlyphPath(glyph));
  painter.restore();
}

}  // namespace morvik
