#pragma once
// The vertical drag that dismisses the photo gallery: the picture follows the drag and the
// backdrop fades with the distance; released beyond 50 pixels the page closes, otherwise the
// picture glides back in 300 ms.

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class PhotoGalleryDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double offset READ offset NOTIFY changed)
  Q_PROPERTY(double opacity READ opacity NOTIFY changed)
  Q_PROPERTY(int moveDuration READ moveDuration NOTIFY changed)

 public:
  static constexpr double kDismissThreshold = 50;
  static constexpr int kGlideBackMs = 300;

  explicit PhotoGalleryDrag(QObject* parent = nullptr);

  double offset() const { return offset_; }
  double opacity() const { return opacity_; }
  int moveDuration() const { return moveDuration_; }

  Q_INVOKABLE void start();
  Q_INVOKABLE void update(double deltaY);
  // True when the page is to close.
  Q_INVOKABLE bool end();

 signals:
  void changed();

 private:
  double offset_ = 0;
  double opacity_ = 1;
  int moveDuration_ = 0;
  QTimer glideBack_;
};

}  // namespace morvik
