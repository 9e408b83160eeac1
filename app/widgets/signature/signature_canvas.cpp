/*
 * Turns presses, moves and releases into strokes of the drawing and decides how much is painted
 * again. A growing stroke updates just its new area; other changes set fullRepaint_, which the
 * next paint reads and clears.
 */
#include "signature_canvas.h"

#include <QJSEngine>
#include <QPainter>
#include <QtQml/qqml.h>

namespace morvik::signature {

SignatureCanvas::SignatureCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
  // Touch and pen presses arrive as mouse presses when nothing takes them before.
  setAcceptedMouseButtons(Qt::LeftButton);
}

void SignatureCanvas::setPenColor(QColor color) {
  if (color == drawing_.penColor()) return;
  drawing_.setPen(color, drawing_.penWidth());
  emit penChanged();
  fullRepaint_ = true;
  update();
}

void SignatureCanvas::setPenWidth(qreal width) {
  if (qFuzzyCompare(width, drawing_.penWidth())) return;
  drawing_.setPen(drawing_.penColor(), width);
  emit penChanged();
  fullRepaint_ = true;
  update();
}

void SignatureCanvas::changed() {
  emit historyChanged();
  fullRepaint_ = true;
  update();
}

void SignatureCanvas::updateGrownArea() {
  // Rounds outwards, so fractional edges are covered. An empty area is skipped because update with
  // a null rectangle would redraw the whole item.
  const QRect area = drawing_.unpaintedArea().toAlignedRect();
  if (!area.isEmpty()) update(area);
}

void SignatureCanvas::undo() {
  drawing_.undo();
  changed();
}

void SignatureCanvas::redo() {
  drawing_.redo();
  changed();
}

void SignatureCanvas::clear() {
  drawing_.clear();
  changed();
}

QByteArray SignatureCanvas::toPng() {
  // A stroke still under the pointer is ended first, so the export does not run with an open
  // stroke.
  drawing_.endStroke();
  QByteArray bytes = drawing_.toPng(size().toSize());
  if (bytes.isEmpty()) {
    // Without a JS engine behind this object, the empty result is the only sign of failure.
    if (QJSEngine* engine = qjsEngine(this)) engine->throwError(QStringLiteral("The signature could not be rendered"));
  }
  return bytes;
}

void SignatureCanvas::paint(QPainter* painter) {
  // A repaint of the whole item (a new size, a new scene) draws everything again.
  const bool partial = painter->hasClipping() && painter->clipBoundingRect().toAlignedRect() != boundingRect().toAlignedRect();
  // The flag overrules a partial clip: after an undo, adding new segments alone would leave the
  // removed stroke visible.
  drawing_.paint(*painter, size().toSize(), partial && !fullRepaint_);
  // Cleared only once painted, so a small update from a move cannot cancel a full repaint that is
  // still waiting.
  fullRepaint_ = false;
}

void SignatureCanvas::mousePressEvent(QMouseEvent* event) {
  drawing_.beginStroke(event->position());
  changed();
}

void SignatureCanvas::mouseMoveEvent(QMouseEvent* event) {
  drawing_.extendStroke(event->position());
  updateGrownArea();
}

void SignatureCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // The release may lie beyond the last move, so its position joins the stroke before it ends.
  drawing_.extendStroke(event->position());
  drawing_.endStroke();
  fullRepaint_ = true;
  update();
}

void SignatureCanvas::mouseUngrabEvent() {
  // When another item takes the grab, no release follows, and the stroke would otherwise stay
  // open.
  drawing_.endStroke();
  fullRepaint_ = true;
  update();
}

}  // namespace morvik::signature

#include "moc_signature_canvas.cpp"
