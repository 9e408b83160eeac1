/*
 * Declares a painted QML item that animates confetti in step with a controller it does not own.
 * The controller's signal leads to onPlayingChanged, which starts the frame timer; the timer
 * drives tick, and tick leads to paint. Properties set from QML take effect through the same
 * members that tick and paint read.
 */
#pragma once
// Paints the confetti of one emitter, blasted from (originX, originY) while its controller plays.

#include "confetti.h"
#include "confetti_controller.h"

#include <QtQml/qqml.h>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

#include <optional>

namespace morvik {

class ConfettiEmitter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(morvik::ConfettiController* controller READ controller WRITE setController NOTIFY controllerChanged)
  Q_PROPERTY(double blastDirection READ blastDirection WRITE setBlastDirection NOTIFY blastDirectionChanged)
  Q_PROPERTY(double originX MEMBER originX_ NOTIFY originChanged)
  Q_PROPERTY(double originY MEMBER originY_ NOTIFY originChanged)
  Q_PROPERTY(int particleCount READ particleCount NOTIFY frame)

 public:
  explicit ConfettiEmitter(QQuickItem* parent = nullptr);

  ConfettiController* controller() const { return controller_; }
  void setController(ConfettiController* controller);
  double blastDirection() const { return direction_; }
  void setBlastDirection(double direction);
  int particleCount() const { return static_cast<int>(particles_->particles().size()); }

  void paint(QPainter* painter) override;

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 signals:
  void controllerChanged();
  void blastDirectionChanged();
  // Sent by the MEMBER properties on a write; nothing here repaints for it, so a moved origin
  // shows with the next paint.
  void originChanged();
  void frame();

 private:
  void onPlayingChanged();
  void tick();

  // Turns null when the controller is destroyed, which tick treats as not playing.
  QPointer<ConfettiController> controller_;
  double direction_ = 0;
  double originX_ = 0, originY_ = 0;
  // Filled in the constructor and only ever replaced, as it is read without a check.
  std::optional<ConfettiParticles> particles_;
  QTimer frames_;
  QElapsedTimer clock_;
};

}  // namespace morvik
