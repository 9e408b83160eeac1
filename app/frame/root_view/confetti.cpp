/*
 * Simulates the confetti of one emitter. Each step may first add a burst and then moves every
 * particle, the new ones included, by gravity, drag and speed. Speeds are per frame at 60 frames
 * per second, so the elapsed time is converted into frames. Particles stay until dropBelow() or
 * clear() removes them.
 */
#include "confetti.h"

#include <cmath>

namespace morvik {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kSlowFrameSeconds = 1.0 / 30;
// Blast forces are in pixels per frame per unit of mass.
constexpr double kMinMass = 8, kMaxMass = 14;

}  // namespace

ConfettiParticles::ConfettiParticles(ConfettiSettings settings, QRandomGenerator random)
    : settings_(settings), random_(random) {}

double ConfettiParticles::between(double low, double high) { return low + (high - low) * random_.generateDouble(); }

void ConfettiParticles::emitBurst() {
  for (int i = 0; i < settings_.particlesPerEmission; ++i) {
    // With the default forces the speed lies between 100 / 14, about 7.1, and 140 / 8 = 17.5
    // pixels per frame.
    const double speed = between(settings_.minBlastForce, settings_.maxBlastForce) / between(kMinMass, kMaxMass);
    ConfettiParticle particle;
    particle.vx = std::cos(settings_.blastDirection) * speed;
    particle.vy = std::sin(settings_.blastDirection) * speed;
    particle.width = between(settings_.minWidth, settings_.maxWidth);
    particle.height = between(settings_.minHeight, settings_.maxHeight);
    particle.rotation = between(0, 360);
    particle.spin = between(-8, 8);
    particle.color = QColor::fromRgb(random_.bounded(256), random_.bounded(256), random_.bounded(256));
    particles_.append(particle);
  }
}

void ConfettiParticles::step(double frameSeconds, bool emitting) {
  const bool slow = settings_.pauseEmissionOnLowFrameRate && frameSeconds > kSlowFrameSeconds;
  if (emitting && !slow && (!wasEmitting_ || random_.generateDouble() < settings_.emissionFrequency)) emitBurst();
  wasEmitting_ = emitting;
  // A step of 1/30 s counts as 2 frames.
  const double frames = frameSeconds / kFrameSeconds;
  for (ConfettiParticle& particle : particles_) {
    particle.vy += settings_.gravity * frames;
    // Drag compounds per frame: at 0.05 one frame keeps 0.95 of the speed and two keep 0.9025.
    const double keep = std::pow(1 - settings_.drag, frames);
    particle.vx *= keep;
    particle.vy *= keep;
    particle.x += particle.vx * frames;
    particle.y += particle.vy * frames;
    particle.rotation += particle.spin * frames;
  }
}

void ConfettiParticles::dropBelow(double floor) {
  // y grows downwards, so a larger y is a lower particle.
  particles_.removeIf([floor](const ConfettiParticle& particle) { return particle.y > floor; });
}

void ConfettiParticles::clear() {
  particles_.clear();
  // Lets the next emitting step count as a first one again, which bursts without drawing a chance.
  wasEmitting_ = false;
}

}  // namespace morvik
