#include "radial_gauge_geometry.h"

#include <algorithm>
#include <cmath>

namespace morvik {

RadialGaugeGeometry radialGaugeGeometry(double side, double thickness, const QList<double>& values, double progress) {
  RadialGaugeGeometry geometry;
  const double radius = side / 2;
  geometry.center = radius;
  geometry.strokeWidth = thickness * radius;
  // The square of the arcs has the side 2 (r - t / 2): the stroke's outer edge touches the box.
  geometry.arcRadius = radius - geometry.strokeWidth / 2;
  for (qsizetype i = values.size() - 1; i >= 0; --i) {
    const double value = std::isnan(values[i]) ? 100.0 : std::clamp(values[i], 0.0, 100.0);
    if (value == 0) continue;
    geometry.arcs.push_back({int(i), value / 100 * RadialGaugeGeometry::kBackgroundSweep * progress});
  }
  return geometry;
}

bool gaugeFiguresDiffer(const QList<double>& oldValues, const QList<double>& newValues, const QList<QColor>& oldColors,
                        const QList<QColor>& newColors) {
  return oldValues != newValues || oldColors != newColors;
}

}  // namespace morvik
