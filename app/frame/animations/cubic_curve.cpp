#include "cubic_curve.h"

#include <cmath>

namespace {

// One coordinate of the Bézier curve at parameter m, with end points 0 and 1.
double bezier(double a, double b, double m) {
  const double n = 1.0 - m;
  return 3.0 * a * n * n * m + 3.0 * b * n * m * m + m * m * m;
}

}  // namespace

double CubicCurve::transform(double t) const {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  // x grows monotonically with the parameter (control x in [0, 1]): bisect for the parameter.
  double low = 0.0;
  double high = 1.0;
  double mid = t;
  for (int step = 0; step < 60; ++step) {
    mid = (low + high) / 2.0;
    const double x = bezier(x1_, x2_, mid);
    if (std::abs(x - t) < 1e-9) break;
    (x < t ? low : high) = mid;
  }
  return bezier(y1_, y2_, mid);
}
