/*
 * Turns the route animation's inputs into the frame to draw. Status changes go through setStatus
 * into the tracker, whose last two entries tell whether the run was interrupted; frame() then
 * evaluates a fresh transform at the current progress.
 */
#include "container_transform_animation.h"

namespace {

AnimationStatus animationStatus(ContainerTransformAnimation::Status status) {
  switch (status) {
    case ContainerTransformAnimation::Status::Forward: return AnimationStatus::forward;
    case ContainerTransformAnimation::Status::Reverse: return AnimationStatus::reverse;
    case ContainerTransformAnimation::Status::Completed: return AnimationStatus::completed;
    case ContainerTransformAnimation::Status::Dismissed: break;
  }
  return AnimationStatus::dismissed;
}

}  // namespace

ContainerTransformAnimation::ContainerTransformAnimation(QObject* parent) : QObject(parent) {}

void ContainerTransformAnimation::setStatus(Status status) {
  // Repeats are dropped because the tracker would take forward twice for an interruption. Testing
  // current() lets the first call through even for Dismissed, which status_ already holds.
  if (status == status_ && tracker_.current()) return;
  status_ = status;
  tracker_.update(animationStatus(status));
  emit inputChanged();
}

ContainerTransformFrame ContainerTransformAnimation::frame() const {
  // The sequences are small; building them per frame keeps the closed and open colours live.
  const ContainerTransform transform(
      {beginRect_, endRect_, closedColor_, openColor_, closedRadius_, closedElevation_, openElevation_});
  return transform.frame(progress_, animationStatus(status_), tracker_.transitionWasInterrupted());
}

#include "moc_container_transform_animation.cpp"
