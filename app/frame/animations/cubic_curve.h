#pragma once

// An easing curve: a cubic Bézier from (0, 0) to (1, 1) with two control points.
class CubicCurve {
 public:
  constexpr CubicCurve(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

  // The curve's value at t in [0, 1]; exactly 0 and 1 at the ends.
  double transform(double t) const;
  // The curve mirrored in time and value: t ↦ 1 − f(1 − t).
  double transformFlipped(double t) const { return 1.0 - transform(1.0 - t); }

 private:
  double x1_, y1_, x2_, y2_;
};

// The standard easing of the container transform.
inline constexpr CubicCurve kStandardEasing{0.4, 0.0, 0.2, 1.0};
