#pragma once

#include "flippable_tween_sequence.h"

#include <QColor>
#include <QRectF>

#include <optional>

enum class AnimationStatus { dismissed, forward, reverse, completed };

// The previous and the current status of a container's route animation.
class ContainerTransitionStatus {
 public:
  void update(AnimationStatus status);
  std::optional<AnimationStatus> previous() const { return previous_; }
  std::optional<AnimationStatus> current() const { return current_; }
  // A transition reversed while running: both statuses are forward or reverse.
  bool transitionWasInterrupted() const;

 private:
  std::optional<AnimationStatus> previous_;
  std::optional<AnimationStatus> current_;
};

// What one frame of the morph draws.
struct ContainerTransformFrame {
  QRectF rect;
  QColor scrim;
  QColor surface;
  double radius = 0;
  double elevation = 0;
  double closedOpacity = 1;
  double openOpacity = 0;
};

// The fade container transform between a card and the navigator's area: where the surface is,
// its colour, corners and elevation, the scrim, and the opacities of the card's content and the
// page, for a linear animation value t.
class ContainerTransform {
 public:
  struct Ends {
    QRectF begin;  // the card, in the navigator's coordinates
    QRectF end;    // the navigator's area
    QColor closedColor;
    QColor openColor;
    double closedRadius = 8;
    double closedElevation = 0;
    double openElevation = 4;
  };

  explicit ContainerTransform(Ends ends);

  // The curved value: the standard easing, run backwards (flipped) on an uninterrupted closing.
  static double curvedValue(double t, AnimationStatus status, bool interrupted);
  ContainerTransformFrame frame(double t, AnimationStatus status, bool interrupted) const;

  static const FlippableTweenSequence<double>& openOpacity();
  static const FlippableTweenSequence<double>& closedOpacity();
  static const FlippableTweenSequence<QColor>& scrimFadeIn();
  // A plain tween: one item over the whole run.
  static const FlippableTweenSequence<QColor>& scrimFadeOut();
  const FlippableTweenSequence<QColor>& colorSequence() const { return color_; }

 private:
  Ends ends_;
  FlippableTweenSequence<QColor> color_;
};
