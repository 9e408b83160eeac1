/*
 * Encodes the text once, when it is set, and keeps the grid; painting only reads that grid, so a
 * new colour repaints without encoding again.
 */
#include "qr_code_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morvik {

QrCodeView::QrCodeView(QQuickItem* parent) : QQuickPaintedItem(parent) {
  // Both colours are MEMBER properties written without a setter, so their shared signal has to ask
  // for the repaint.
  connect(this, &QrCodeView::colorChanged, this, [this] { update(); });
}

void QrCodeView::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  matrix_ = text.isEmpty() ? QrCodeMatrix() : QrCodeMatrix::encode(text);
  emit textChanged();
  update();
}

void QrCodeView::paint(QPainter* painter) {
  painter->fillRect(boundingRect(), background_);
  if (matrix_.size == 0) return;
  const double side = std::min(width(), height());
  // Whole pixels per module keep the code sharp; a box too small for that scales smoothly.
  const double module = side >= matrix_.size ? std::floor(side / matrix_.size) : side / matrix_.size;
  // In a box of 210 by 240, 25 modules get 8 pixels each: 200 are drawn, and the origin is (5,
  // 20).
  const double drawn = module * matrix_.size;
  const QPointF origin((width() - drawn) / 2, (height() - drawn) / 2);
  painter->setPen(Qt::NoPen);
  painter->setBrush(color_);
  for (int row = 0; row < matrix_.size; ++row)
    for (int column = 0; column < matrix_.size; ++column)
      if (matrix_.isDark(row, column))
        painter->drawRect(QRectF(origin.x() + column * module, origin.y() + row * module, module, module));
}

}  // namespace morvik

#include "moc_qr_code_view.cpp"
