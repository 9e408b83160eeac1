#pragma once
// One photo through QtMultimedia: a capture session with the camera and a still-image capture
// that saves to a file once the camera is ready.

#include "photo_camera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QObject>

#include <memory>

namespace morvik {

// A QObject so that the capture's signals end with it.
class MultimediaPhotoCamera final : public QObject, public PhotoCamera {
 public:
  ~MultimediaPhotoCamera() override;
  void takePhoto(QString folder, std::function<void(const QString& path)> saved,
                 std::function<void(const QString& reason)> failed) override;
  void stop() override;

 private:
  std::unique_ptr<QMediaCaptureSession> session_;
  std::unique_ptr<QCamera> camera_;
  std::unique_ptr<QImageCapture> capture_;
};

}  // namespace morvik
