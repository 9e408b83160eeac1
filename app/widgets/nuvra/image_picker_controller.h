#pragma once
// The picker dialog's logic: a picture from a file or the camera is read (orientation applied,
// scaled into 500 x 750) and offered for the square crop; the crop is written as a JPEG into
// the temporary folder, readable by the user alone, for its receiver to upload and remove. The
// picked picture and the camera's photo stay in a private folder that goes with the picker.
// Without a camera, taking a photo fails and is logged.

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class PhotoCamera;

class ImagePickerController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The picture to crop, as a file the crop view shows; empty until one was picked.
  Q_PROPERTY(QUrl picked READ picked NOTIFY pickedChanged)
  Q_PROPERTY(QSize pickedSize READ pickedSize NOTIFY pickedChanged)

 public:
  explicit ImagePickerController(QObject* parent = nullptr);
  ~ImagePickerController() override;

  QUrl picked() const { return picked_; }
  QSize pickedSize() const { return image_.size(); }

  // False when the file is no picture.
  Q_INVOKABLE bool pick(const QUrl& file);
  Q_INVOKABLE void takePhoto();
  // The cropped picture's path; empty when it could not be written.
  Q_INVOKABLE QString confirmCrop(double zoom, QPointF offset);
  // The largest offset of the picture under the frame at that zoom.
  Q_INVOKABLE QPointF maxOffset(double zoom) const;

 signals:
  void pickedChanged();
  // A photo was taken and is ready to crop.
  void photoTaken();
  void photoFailed();

 private:
  QImage image_;
  QUrl picked_;
  QTemporaryDir ownFolder_;
  std::unique_ptr<PhotoCamera> camera_;  // made on the first photo; stops when it goes
};

}  // namespace morvik
