#pragma once
// The sliding-up panel of the narrow upright question layout: its heights for the window and the
// measured content, where it stands, and the picture behind it that grows as it collapses.

#include "question_layout.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace morvik {

class QuestionPanel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The window's width, its height below the app bar, the picture's ratio and the panel content's
  // height (read from the second layout pass on, once it has been measured).
  Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal imageRatio READ imageRatio WRITE setImageRatio NOTIFY geometryChanged)
  Q_PROPERTY(bool hasPicture READ hasPicture WRITE setHasPicture NOTIFY geometryChanged)
  Q_PROPERTY(qreal contentHeight READ contentHeight WRITE setContentHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY geometryChanged)

  Q_PROPERTY(qreal minHeight READ minHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY geometryChanged)
  Q_PROPERTY(qreal start READ start NOTIFY geometryChanged)
  // -1 when there is none.
  Q_PROPERTY(qreal snap READ snap NOTIFY geometryChanged)
  // Only a panel over a picture snaps.
  Q_PROPERTY(bool snapping READ hasPicture NOTIFY geometryChanged)

  // 0 collapsed to 1 open; every write is a movement of the panel.
  Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
  Q_PROPERTY(qreal panelHeight READ panelHeight NOTIFY positionChanged)
  Q_PROPERTY(qreal pictureWidth READ pictureWidth NOTIFY positionChanged)
  // The picture's horizontal scroll that the panel's movements set.
  Q_PROPERTY(qreal pictureScroll READ pictureScroll NOTIFY pictureScrollChanged)
  Q_PROPERTY(int layoutPasses READ layoutPasses NOTIFY layoutPassesChanged)

 public:
  using QObject::QObject;

  qreal width() const { return width_; }
  void setWidth(qreal width);
  qreal height() const { return height_; }
  void setHeight(qreal height);
  qreal imageRatio() const { return imageRatio_; }
  void setImageRatio(qreal ratio);
  bool hasPicture() const { return hasPicture_; }
  void setHasPicture(bool hasPicture);
  qreal contentHeight() const { return contentHeight_; }
  void setContentHeight(qreal height);
  qreal bottomInset() const { return bottomInset_; }
  void setBottomInset(qreal inset);

  qreal minHeight() const { return geometry_.minHeight; }
  qreal maxHeight() const { return geometry_.maxHeight; }
  qreal start() const { return geometry_.start; }
  qreal snap() const { return geometry_.snap.value_or(-1); }

  qreal position() const { return attached_ ? position_ : geometry_.start; }
  void setPosition(qreal position);
  qreal panelHeight() const;
  qreal pictureWidth() const;
  qreal pictureScroll() const { return pictureScroll_; }
  int layoutPasses() const { return layoutPasses_; }

  // The panel is on screen, standing at its start position.
  Q_INVOKABLE void attach();
  // After the first frame: the next pass knows the content's height.
  Q_INVOKABLE void frameShown();
  // A drag step over the panel (`dy` downwards positive); returns the content's new scroll.
  Q_INVOKABLE qreal dragBy(qreal dy, qreal contentY, qreal maxContentY);
  // The drag ended with this vertical velocity (downwards positive, points per second).
  Q_INVOKABLE void release(qreal velocityY);
  // A tap on the picture at this horizontal position in the window.
  Q_INVOKABLE void pictureTapped(qreal x);
  // The learner scrolled the picture.
  Q_INVOKABLE void pictureScrolled(qreal offset);

 signals:
  void geometryChanged();
  void positionChanged();
  void pictureScrollChanged();
  void layoutPassesChanged();
  // The panel is to glide to this position.
  void animationRequested(qreal position);

 private:
  void update();

  qreal width_ = 0;
  qreal height_ = 0;
  qreal imageRatio_ = 945.0 / 430;
  bool hasPicture_ = false;
  qreal contentHeight_ = 0;
  qreal bottomInset_ = 0;
  PanelGeometry geometry_;
  bool attached_ = false;
  qreal position_ = 0;
  qreal rememberedImageOffset_ = 0;
  qreal pictureScroll_ = 0;
  int layoutPasses_ = 0;
};

}  // namespace morvik
