/*
 * Offers a container transform to QML as properties: inputs to bind and the resulting frame's
 * values to read. All of them share the signal inputChanged, so a change to one input makes
 * bindings on every output read again. The outputs are not stored but computed from the fields on
 * each read. Only the status has a memory, as the tracker keeps the one before it, so the order of
 * status changes matters.
 */
#pragma once

#include "container_transform.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// One running container transform as the route's page draws it: given the card's and the
// navigator's rectangles, the colours and the linear animation value, what the frame shows.
class ContainerTransformAnimation : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QRectF beginRect MEMBER beginRect_ NOTIFY inputChanged)
  Q_PROPERTY(QRectF endRect MEMBER endRect_ NOTIFY inputChanged)
  Q_PROPERTY(QColor closedColor MEMBER closedColor_ NOTIFY inputChanged)
  Q_PROPERTY(QColor openColor MEMBER openColor_ NOTIFY inputChanged)
  Q_PROPERTY(qreal closedRadius MEMBER closedRadius_ NOTIFY inputChanged)
  Q_PROPERTY(qreal closedElevation MEMBER closedElevation_ NOTIFY inputChanged)
  Q_PROPERTY(qreal openElevation MEMBER openElevation_ NOTIFY inputChanged)
  Q_PROPERTY(qreal progress MEMBER progress_ NOTIFY inputChanged)
  Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY inputChanged)
  Q_PROPERTY(bool interrupted READ interrupted NOTIFY inputChanged)
  Q_PROPERTY(QRectF rect READ rect NOTIFY inputChanged)
  Q_PROPERTY(QColor scrim READ scrim NOTIFY inputChanged)
  Q_PROPERTY(QColor surface READ surface NOTIFY inputChanged)
  Q_PROPERTY(qreal radius READ radius NOTIFY inputChanged)
  Q_PROPERTY(qreal elevation READ elevation NOTIFY inputChanged)
  Q_PROPERTY(qreal closedOpacity READ closedOpacity NOTIFY inputChanged)
  Q_PROPERTY(qreal openOpacity READ openOpacity NOTIFY inputChanged)

 public:
  // Mirrors AnimationStatus, which is no Q_ENUM, so that QML can name the values; a new value also
  // needs a case in animationStatus().
  enum class Status { Dismissed, Forward, Reverse, Completed };
  Q_ENUM(Status)

  explicit ContainerTransformAnimation(QObject* parent = nullptr);

  Status status() const { return status_; }
  void setStatus(Status status);
  // Forward then Reverse makes this true; the Dismissed that follows makes it false again.
  bool interrupted() const { return tracker_.transitionWasInterrupted(); }
  // This getter and those below each compute a whole frame and keep one field of it.
  QRectF rect() const { return frame().rect; }
  QColor scrim() const { return frame().scrim; }
  QColor surface() const { return frame().surface; }
  qreal radius() const { return frame().radius; }
  qreal elevation() const { return frame().elevation; }
  qreal closedOpacity() const { return frame().closedOpacity; }
  qreal openOpacity() const { return frame().openOpacity; }

 signals:
  void inputChanged();

 private:
  ContainerTransformFrame frame() const;

  QRectF beginRect_;
  QRectF endRect_;
  QColor closedColor_;
  QColor openColor_;
  qreal closedRadius_ = 8;
  qreal closedElevation_ = 0;
  qreal openElevation_ = 4;
  // Must be the linear value: the transform applies the easing itself, and an eased input would be
  // eased twice.
  qreal progress_ = 0;
  Status status_ = Status::Dismissed;
  ContainerTransitionStatus tracker_;
};
