#pragma once
// The radial gauge's geometry: a 280-degree background arc opening at the bottom and one arc
// per value over it, all starting at the lower left and running clockwise. Angles are in
// degrees, clockwise from the positive horizontal axis (y points down).

#include <QColor>
#include <QList>

#include <vector>

namespace morvik {

struct GaugeArc {
  int index = 0;  // of the value
  double sweep = 0;
};

struct RadialGaugeGeometry {
  static constexpr double kStartAngle = -230;
  static constexpr double kBackgroundSweep = 280;

  double strokeWidth = 0;
  double arcRadius = 0;  // of the stroke's middle line
  double center = 0;     // on both axes
  // In paint order: the last value first, so that earlier values lie over later ones. Values
  // of 0 (after clamping to 0..100; not a number counts as 100) are left out.
  std::vector<GaugeArc> arcs;
};

RadialGaugeGeometry radialGaugeGeometry(double side, double thickness, const QList<double>& values, double progress);

// Whether new figures restart the sweep: the values or the colours differ element by element.
bool gaugeFiguresDiffer(const QList<double>& oldValues, const QList<double>& newValues, const QList<QColor>& oldColors,
                        const QList<QColor>& newColors);

}  // namespace morvik
