#include "multimedia_photo_camera.h"

#include <QCameraDevice>
#include <QDir>
#include <QMediaDevices>
#include <QUuid>

namespace morvik {

MultimediaPhotoCamera::~MultimediaPhotoCamera() { stop(); }

void MultimediaPhotoCamera::takePhoto(QString folder, std::function<void(const QString& path)> saved,
                                      std::function<void(const QString& reason)> failed) {
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  if (cameras.isEmpty()) {
    failed(QStringLiteral("no camera to take a photo with"));
    return;
  }
  // The rear camera when there is one.
  QCameraDevice device = QMediaDevices::defaultVideoInput();
  for (const QCameraDevice& camera : cameras)
    if (camera.position() == QCameraDevice::BackFace) device = camera;

  stop();
  session_ = std::make_unique<QMediaCaptureSession>();
  camera_ = std::make_unique<QCamera>(device);
  capture_ = std::make_unique<QImageCapture>();
  session_->setCamera(camera_.get());
  session_->setImageCapture(capture_.get());
  // The handlers may stop the camera, so the lambdas touch nothing after calling them.
  connect(capture_.get(), &QImageCapture::imageSaved, this, [saved](int, const QString& path) { saved(path); });
  connect(capture_.get(), &QImageCapture::errorOccurred, this,
          [failed](int, QImageCapture::Error, const QString& message) { failed(message); });
  connect(capture_.get(), &QImageCapture::readyForCaptureChanged, this, [this, folder](bool ready) {
    if (ready && capture_)
      capture_->captureToFile(QDir(folder).filePath(QStringLiteral("photo_") + QUuid::createUuid().toString(QUuid::Id128)));
  });
  camera_->start();
}

// Called from the capture's own signals too, so the objects go once those have returned.
void MultimediaPhotoCamera::stop() {
  if (camera_) camera_->stop();
  if (capture_) capture_.release()->deleteLater();
  if (camera_) camera_.release()->deleteLater();
  session_.reset();
}

}  // namespace morvik
