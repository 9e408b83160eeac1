/*
 * Runs a particle simulation on a timer and draws each particle as a rotated, filled rectangle. A
 * controller that starts playing starts the timer; each tick advances the particles by the
 * measured time, drops the ones below a limit and asks for a repaint. The timer outlives playing:
 * it stops in a tick that finds neither a particle nor a playing controller.
 */
#include "confetti_emitter.h"

#include <QPainter>

namespace morvik {

ConfettiEmitter::ConfettiEmitter(QQuickItem* parent) : QQuickPaintedItem(parent) {
  particles_.emplace(ConfettiSettings{.blastDirection = direction_});
  frames_.setInterval(16);
  connect(&frames_, &QTimer::timeout, this, &ConfettiEmitter::tick);
}

void ConfettiEmitter::setController(ConfettiController* controller) {
  if (controller_ == controller) return;
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  if (controller_) connect(controller_, &ConfettiController::playingChanged, this, &ConfettiEmitter::onPlayingChanged);
  emit controllerChanged();
  // The new controller may already be playing and would then send no signal.
  onPlayingChanged();
}

void ConfettiEmitter::setBlastDirection(double direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  // The old simulation is destroyed with its particles, so a new direction ends the confetti in
  // flight.
  particles_.emplace(ConfettiSettings{.blastDirection = direction_});
  emit blastDirectionChanged();
}

void ConfettiEmitter::onPlayingChanged() {
  // While the last pieces still fall the timer runs, and the clock must not be restarted between
  // two ticks.
  if (controller_ && controller_->playing() && !frames_.isActive()) {
    clock_.start();
    frames_.start();
    tick();
  }
}

void ConfettiEmitter::tick() {
  // At least 1 ms, so a step never covers zero time.
  const double seconds = std::max<qint64>(clock_.restart(), 1) / 1000.0;
  particles_->step(seconds, controller_ && controller_->playing());
  // Particle positions are relative to the origin: with height 600 and originY 100 the limit is
  // 540.
  particles_->dropBelow(height() - originY_ + 40);
  if (particles_->particles().isEmpty() && !(controller_ && controller_->playing())) frames_.stop();
  update();
  emit frame();
}

QSGNode* ConfettiEmitter::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
  // No canvas before the first confetti: the emitter covers the window, and an empty canvas of
  // that size would be filled and copied at every start.
  if (!oldNode && particles_->particles().isEmpty()) return nullptr;
  return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void ConfettiEmitter::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);  // outline of width 0
  for (const ConfettiParticle& particle : particles_->particles()) {
    painter->save();
    // The painter's origin moves to the particle's centre, so that it turns about its middle.
    painter->translate(originX_ + particle.x, originY_ + particle.y);
    painter->rotate(particle.rotation);
    painter->fillRect(QRectF(-particle.width / 2, -particle.height / 2, particle.width, particle.height),
                      particle.color);
    painter->restore();
  }
}

}  // namespace morvik

#include "moc_confetti_emitter.cpp"
