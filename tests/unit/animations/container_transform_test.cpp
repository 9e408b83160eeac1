/*
 * Checks the container transform at chosen points in time: the easing curve and its flipped form,
 * the opacity, colour and scrim sequences, and the whole frame for each sequence of animation
 * statuses. The last test joins the parts, as the statuses decide whether a transition was
 * interrupted, that decides which curve and sequences apply, and the curved value then places the
 * rectangle, radius and elevation.
 */
#include "container_transform.h"
#include "cubic_curve.h"

#include <gtest/gtest.h>

namespace {

using Status = AnimationStatus;

const QColor kCard = QColor::fromRgba(0xFFFFFFFF);
// Blue runs from 255 on the card to 128 on the page, and the colour checks below read that channel
// alone.
const QColor kPage = QColor::fromRgba(0xFF000080);

ContainerTransform transform() {
  return ContainerTransform({QRectF(10, 20, 100, 50), QRectF(0, 0, 400, 300), kCard, kPage});
}

TEST(ContainerTransform, StandardEasing) {
  EXPECT_EQ(kStandardEasing.transform(0), 0);
  EXPECT_EQ(kStandardEasing.transform(1), 1);
  EXPECT_NEAR(kStandardEasing.transform(0.5), 0.7756, 1e-3);
  // The flipped curve at the midpoint is expected to be what the plain one leaves over, 1 - 0.7756
  // = 0.2244.
  EXPECT_NEAR(kStandardEasing.transformFlipped(0.5), 1 - 0.7756, 1e-3);
  double previous = 0;
  // The curve may never step back between neighbouring hundredths.
  for (int i = 1; i <= 100; ++i) {
    const double value = kStandardEasing.transform(i / 100.0);
    EXPECT_GE(value, previous);
    previous = value;
  }
}

TEST(ContainerTransform, FadeSequences) {
  const struct {
    double t;
    double open;
    double colourShare;  // how far the surface is from the card's colour to the page's
  } cases[] = {{0.0, 0, 0}, {0.1, 0, 0}, {0.3, 0.5, 0.5}, {0.5, 1, 1}, {1.0, 1, 1}};
  const ContainerTransform container = transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(ContainerTransform::openOpacity().transform(c.t), c.open, 1e-9);
    EXPECT_DOUBLE_EQ(ContainerTransform::closedOpacity().transform(c.t), 1);
    // The cast drops the fraction: at a share of 0.5 the blue is 255 - 63.5 = 191.5, compared as
    // 191.
    EXPECT_EQ(container.colorSequence().transform(c.t).blue(), static_cast<int>(255 + (128 - 255) * c.colourShare));
  }
  // Mirrored weights: the page stays until 0.8 and is gone at 0.6.
  const auto& flipped = ContainerTransform::openOpacity().flipped();
  EXPECT_DOUBLE_EQ(flipped.transform(0.9), 1);
  EXPECT_NEAR(flipped.transform(0.7), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(flipped.transform(0.5), 0);
  EXPECT_EQ(&flipped, &ContainerTransform::openOpacity().flipped());  // built once
  EXPECT_EQ(container.colorSequence().flipped().transform(0.7).blue(), static_cast<int>(255 + (128 - 255) * 0.5));
  // The scrim darkens over the first fifth of the curved value, then stays at 54 % black.
  EXPECT_EQ(ContainerTransform::scrimFadeIn().transform(0.1).alpha(), 69);
  // 138 is the full alpha, reached at 0.2, so 0.1 above lies halfway and gives 69.
  EXPECT_EQ(ContainerTransform::scrimFadeIn().transform(0.5).alpha(), 138);
  EXPECT_EQ(ContainerTransform::scrimFadeOut().transform(0.5).alpha(), 69);
}

TEST(ContainerTransform, StatusesChooseCurveAndSequences) {
  const std::optional<Status> none;
  // A reverse flips the curve when it follows completed or comes first. After forward it counts as
  // interrupted and keeps the plain curve.
  const struct {
    std::optional<Status> previous;
    Status current;
    bool interrupted;
    bool flipped;  // flipped curve and sequences, plain scrim fade-out
  } cases[] = {
      {none, Status::forward, false, false},           {Status::forward, Status::completed, false, false},
      {Status::completed, Status::reverse, false, true}, {Status::forward, Status::reverse, true, false},
      {Status::reverse, Status::forward, true, false},   {Status::reverse, Status::dismissed, false, false},
      {none, Status::reverse, false, true},
  };
  const ContainerTransform container = transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.previous.value_or(Status::dismissed)) << " "
                                    << static_cast<int>(c.current));
    ContainerTransitionStatus status;
    // The earlier status has to go in first, since the interruption is judged from the change
    // between the two.
    if (c.previous) status.update(*c.previous);
    status.update(c.current);
    EXPECT_EQ(status.transitionWasInterrupted(), c.interrupted);

    const ContainerTransformFrame frame = container.frame(0.7, c.current, status.transitionWasInterrupted());
    const double curved = c.flipped ? kStandardEasing.transformFlipped(0.7) : kStandardEasing.transform(0.7);
    EXPECT_DOUBLE_EQ(ContainerTransform::curvedValue(0.7, c.current, c.interrupted), curved);
    // 0.7 tells the sequences apart: the plain opacity has been full since 0.5, while the flipped
    // one is halfway between 0.6 and 0.8.
    EXPECT_NEAR(frame.openOpacity, c.flipped ? 0.5 : 1.0, 1e-9);
    EXPECT_EQ(frame.scrim.alpha(), c.flipped ? static_cast<int>(138 * curved) : 138);
    EXPECT_NEAR(frame.rect.left(), 10 + (0 - 10) * curved, 1e-9);
    EXPECT_NEAR(frame.rect.width(), 100 + (400 - 100) * curved, 1e-9);
    EXPECT_NEAR(frame.radius, 8 * (1 - curved), 1e-9);
    EXPECT_NEAR(frame.elevation, 4 * curved, 1e-9);
  }
}

}  // namespace
