/*
 * Holds the gauge's inputs and derives stroke, radius and arcs from them on every read, so nothing
 * derived can go stale. The setters only compare, store and signal.
 */
#include "radial_gauge_figures.h"

namespace morvik {

void RadialGaugeFigures::setValues(const QList<qreal>& values) { figuresSet(values, colors_); }

QVariantList RadialGaugeFigures::colors() const {
  QVariantList list;
  for (const QColor& color : colors_) list.append(color);
  return list;
}

void RadialGaugeFigures::setColors(const QVariantList& colors) {
  QList<QColor> list;
  for (const QVariant& color : colors) list.append(color.value<QColor>());
  figuresSet(values_, list);
}

// Each setter passes the list it doesn't change as it stands, so one comparison covers both and
// equal figures emit nothing.
void RadialGaugeFigures::figuresSet(const QList<qreal>& values, const QList<QColor>& colors) {
  if (!gaugeFiguresDiffer(values_, values, colors_, colors)) return;
  values_ = values;
  colors_ = colors;
  emit arcsChanged();
  emit restartRequested();
}

void RadialGaugeFigures::setSide(qreal side) {
  if (side == side_) return;
  side_ = side;
  emit geometryChanged();
}

void RadialGaugeFigures::setThickness(qreal thickness) {
  if (thickness == thickness_) return;
  thickness_ = thickness;
  emit geometryChanged();
}

QVariantList RadialGaugeFigures::arcs() const {
  QVariantList list;
  // The index is the value's, not the arc's place: values 30, 0, 50 give index 2 with sweep 140,
  // then index 0 with 84. A value beyond the colours gets an invalid QColor.
  for (const GaugeArc& arc : geometry().arcs)
    list.append(QVariantMap{{QStringLiteral("color"), arc.index < colors_.size() ? colors_[arc.index] : QColor()},
                            {QStringLiteral("sweep"), arc.sweep}});
  return list;
}

}  // namespace morvik

#include "moc_radial_gauge_figures.cpp"
