/*
 * Paints the grid behind a calendar page, sharing the item's size evenly among days and slots. Any
 * property change emits changed(), which schedules a repaint.
 */
#include "time_grid.h"

#include <QPainter>

namespace morvik {

TimeGrid::TimeGrid(QQuickItem* parent) : QQuickPaintedItem(parent) {
  connect(this, &TimeGrid::changed, this, [this] { update(); });
}

void TimeGrid::paint(QPainter* painter) {
  // The lower bound of 1 avoids dividing by zero when no days are set.
  const double dayWidth = width() / std::max(1, days_);
  for (int day = 0; day < days_; ++day)
    if (day < nonWorking_.size() && nonWorking_[day].toBool())
      painter->fillRect(QRectF(day * dayWidth, 0, dayWidth, height()), nonWorkingColor_);
  // The lines come after the shading, which would otherwise cover them.
  painter->setPen(QPen(lineColor_, 1));
  const double slotHeight = height() / std::max(1, slotCount_);
  // Includes the closing line: 48 slots give 49 lines.
  for (int slot = 0; slot <= slotCount_; ++slot) painter->drawLine(QPointF(0, slot * slotHeight), QPointF(width(), slot * slotHeight));
  for (int day = 0; day <= days_; ++day) painter->drawLine(QPointF(day * dayWidth, 0), QPointF(day * dayWidth, height()));
}

}  // namespace morvik

#include "moc_time_grid.cpp"
