#pragma once
// Confetti: a controller that plays for a fixed time, and the particles of one emitter, moved in
// steps of one frame at 60 frames per second.

#include <QColor>
#include <QRandomGenerator>
#include <QVector>

#include <chrono>

namespace morvik {

struct ConfettiSettings {
  double blastDirection = 0;  // radians; 0 = right, negative = upwards
  double minBlastForce = 100;
  double maxBlastForce = 140;
  double gravity = 0.3;
  double emissionFrequency = 0.02;  // chance per frame of another emission while playing
  int particlesPerEmission = 22;
  double minWidth = 20, minHeight = 10;
  double maxWidth = 30, maxHeight = 15;
  double drag = 0.05;
  bool pauseEmissionOnLowFrameRate = true;
};

// The two emitters over every page: from the lower corners, up and inwards.
inline constexpr double kLeftConfettiDirection = -3.14159 / 2.6;
inline constexpr double kRightConfettiDirection = -3.14159 * 0.625;
inline constexpr std::chrono::milliseconds kConfettiDuration{1000};

struct ConfettiParticle {
  double x = 0, y = 0;  // relative to the emitter
  double vx = 0, vy = 0;
  double width = 0, height = 0;
  double rotation = 0, spin = 0;
  QColor color;
};

class ConfettiParticles {
 public:
  explicit ConfettiParticles(ConfettiSettings settings, QRandomGenerator random = QRandomGenerator::securelySeeded());

  // Moves every particle by one step of `frameSeconds`. While `emitting`, the first step emits
  // a burst and later ones may emit more; a frame slower than 30 per second emits nothing.
  void step(double frameSeconds, bool emitting);
  // Drops the particles that fell below `floor` (relative to the emitter).
  void dropBelow(double floor);
  void clear();

  const QVector<ConfettiParticle>& particles() const { return particles_; }

 private:
  void emitBurst();
  double between(double low, double high);

  ConfettiSettings settings_;
  QRandomGenerator random_;
  QVector<ConfettiParticle> particles_;
  bool wasEmitting_ = false;
};

}  // namespace morvik
