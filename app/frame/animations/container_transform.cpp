/*
 * Works out one frame of the morph from a linear value t. Position, corners, elevation and scrim
 * follow the eased value, while the surface colour and both opacities look up the raw t in
 * weighted sequences. An uninterrupted closing uses the flipped curve and flipped sequences; an
 * opening turned back midway keeps the unflipped ones, so the same t still gives the same picture.
 */
#include "container_transform.h"

#include "cubic_curve.h"

namespace {

const QColor kScrim = QColor::fromRgba(0x8A000000);  // black at 54 %
const QColor kTransparent = QColor::fromRgba(0x00000000);

double lerp(double a, double b, double t) { return a + (b - a) * t; }

QRectF lerp(const QRectF& a, const QRectF& b, double t) {
  return QRectF(QPointF(lerp(a.left(), b.left(), t), lerp(a.top(), b.top(), t)),
                QPointF(lerp(a.right(), b.right(), t), lerp(a.bottom(), b.bottom(), t)));
}

}  // namespace

// Callers must filter out repeats: forward recorded twice would count as an interruption.
void ContainerTransitionStatus::update(AnimationStatus status) {
  previous_ = current_;
  current_ = status;
}

// An empty optional equals neither status, so the first update is not an interruption. Forward,
// completed, reverse is not one either, since only the last two count.
bool ContainerTransitionStatus::transitionWasInterrupted() const {
  const auto running = [](std::optional<AnimationStatus> status) {
    return status == AnimationStatus::forward || status == AnimationStatus::reverse;
  };
  return running(previous_) && running(current_);
}

// color_ reads ends_, which is declared before it and so already filled. The closed colour holds
// until t = 0.2 and the open one is reached at 0.4.
ContainerTransform::ContainerTransform(Ends ends)
    : ends_(std::move(ends)),
      color_({{{ends_.closedColor, ends_.closedColor}, 1.0 / 5},
              {{ends_.closedColor, ends_.openColor}, 1.0 / 5},
              {{ends_.openColor, ends_.openColor}, 3.0 / 5}}) {}

const FlippableTweenSequence<double>& ContainerTransform::openOpacity() {
  static const FlippableTweenSequence<double> sequence({{{0, 0}, 1.0 / 5}, {{0, 1}, 1.0 / 5}, {{1, 1}, 3.0 / 5}});
  return sequence;
}

const FlippableTweenSequence<double>& ContainerTransform::closedOpacity() {
  static const FlippableTweenSequence<double> sequence({{{1, 1}, 1.0}});
  return sequence;
}

const FlippableTweenSequence<QColor>& ContainerTransform::scrimFadeIn() {
  static const FlippableTweenSequence<QColor> sequence({{{kTransparent, kScrim}, 1.0 / 5}, {{kScrim, kScrim}, 4.0 / 5}});
  return sequence;
}

const FlippableTweenSequence<QColor>& ContainerTransform::scrimFadeOut() {
  static const FlippableTweenSequence<QColor> tween({{{kTransparent, kScrim}, 1.0}});
  return tween;
}

// A closing that is s of the way through has t = 1 − s, and the flipped curve gives 1 − f(s), so
// it is paced like an opening.
double ContainerTransform::curvedValue(double t, AnimationStatus status, bool interrupted) {
  if (status == AnimationStatus::reverse && !interrupted) return kStandardEasing.transformFlipped(t);
  return kStandardEasing.transform(t);
}

ContainerTransformFrame ContainerTransform::frame(double t, AnimationStatus status, bool interrupted) const {
  const bool flipped = status == AnimationStatus::reverse && !interrupted;
  const double curved = curvedValue(t, status, interrupted);
  ContainerTransformFrame frame;
  frame.rect = lerp(ends_.begin, ends_.end, curved);
  frame.radius = lerp(ends_.closedRadius, 0.0, curved);
  frame.elevation = lerp(ends_.closedElevation, ends_.openElevation, curved);
  if (flipped) {
    frame.scrim = scrimFadeOut().transform(curved);
    frame.surface = color_.flipped().transform(t);
    frame.closedOpacity = closedOpacity().flipped().transform(t);
    // Flipping reverses the weights to 3/5, 1/5, 1/5: as t falls from 1, the page fades out
    // between 0.8 and 0.6 and is at half opacity at 0.7.
    frame.openOpacity = openOpacity().flipped().transform(t);
  } else {
    frame.scrim = scrimFadeIn().transform(curved);
    frame.surface = color_.transform(t);
    frame.closedOpacity = closedOpacity().transform(t);
    frame.openOpacity = openOpacity().transform(t);
  }
  return frame;
}
