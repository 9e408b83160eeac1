// The radial gauge's geometry and when new figures restart its sweep.

#include "radial_gauge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvik {
namespace {

// The stroke is 0.2 of half the size: 166.4 * 0.2 = 33.28. The radius runs to the middle of the
// stroke, 166.4 - 16.64 = 149.76, so the outer edge touches the box. A full gauge sweeps 280
// degrees, so 50 gives 140, and a last argument of 0.5 halves that to 70.
TEST(RadialGauge, StrokeAndRadiusOfTheGoalTabsGauge) {
  const RadialGaugeGeometry geometry = radialGaugeGeometry(332.8, 0.2, {50}, 1);
  EXPECT_NEAR(geometry.strokeWidth, 33.28, 1e-9);
  EXPECT_NEAR(geometry.arcRadius, 149.76, 1e-9);
  EXPECT_NEAR(geometry.center, 166.4, 1e-9);
  ASSERT_EQ(geometry.arcs.size(), 1u);
  EXPECT_NEAR(geometry.arcs[0].sweep, 140, 1e-9);
  EXPECT_NEAR(radialGaugeGeometry(332.8, 0.2, {50}, 0.5).arcs[0].sweep, 70, 1e-9);
}

TEST(RadialGauge, ValuesAreClampedAndZeroIsNotDrawn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    size_t arcs;
    double sweep;
  } cases[] = {{150, 1, 280}, {100, 1, 280}, {-5, 0, 0}, {0, 0, 0}, {nan, 1, 280}, {0.5, 1, 1.4}};
  // 150 is cut to 100, and -5 to 0, which yields no arc. NaN comes out as a full sweep.
  for (const auto& c : cases) {
    const RadialGaugeGeometry geometry = radialGaugeGeometry(64, 0.2, {c.value}, 1);
    ASSERT_EQ(geometry.arcs.size(), c.arcs) << c.value;
    if (c.arcs) {
      EXPECT_NEAR(geometry.arcs[0].sweep, c.sweep, 1e-9) << c.value;
    }
  }
}

TEST(RadialGauge, LaterValuesArePaintedFirst) {
  const RadialGaugeGeometry geometry = radialGaugeGeometry(64, 0.2, {40, 0, 80}, 1);
  // The zero gets no arc, but index still names the place in the input list: 80 keeps 2 and 40
  // keeps 0. Do not take an arc's position for its value's.
  ASSERT_EQ(geometry.arcs.size(), 2u);
  EXPECT_EQ(geometry.arcs[0].index, 2);
  EXPECT_NEAR(geometry.arcs[0].sweep, 224, 1e-9);
  EXPECT_EQ(geometry.arcs[1].index, 0);
  EXPECT_NEAR(geometry.arcs[1].sweep, 112, 1e-9);
}

// Values are compared place by place, so swapping 40 and 80 restarts the sweep too.
TEST(RadialGauge, RestartOnlyForOtherValuesOrColours) {
  const QColor a(Qt::red), b(Qt::green);
  const struct {
    const char* name;
    QList<double> oldValues, newValues;
    QList<QColor> oldColors, newColors;
    bool restart;
  } cases[] = {
      {"same", {40, 80}, {40, 80}, {a, b}, {a, b}, false},
      {"one value", {40, 80}, {40, 81}, {a, b}, {a, b}, true},
      {"one colour", {40, 80}, {40, 80}, {a, b}, {a, a}, true},
      {"one more value", {40}, {40, 80}, {a, b}, {a, b}, true},
      {"order", {40, 80}, {80, 40}, {a, b}, {a, b}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gaugeFiguresDiffer(c.oldValues, c.newValues, c.oldColors, c.newColors), c.restart) << c.name;
}

}  // namespace
}  // namespace morvik
