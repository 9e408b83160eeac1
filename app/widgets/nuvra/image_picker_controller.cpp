#include "image_picker_controller.h"

#include "images_logging.h"
#include "square_crop.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QUuid>

namespace morvik {

ImagePickerController::ImagePickerController(QObject* parent)
    : QObject(parent), folder_(QStandardPaths::writableLocation(QStandardPaths::TempLocation)) {}

ImagePickerController::~ImagePickerController() {
  stopCamera();
  if (picked_.isLocalFile()) QFile::remove(picked_.toLocalFile());
}

bool ImagePickerController::pick(const QUrl& file) {
  const auto image = images::loadPickedImage(file.isLocalFile() ? file.toLocalFile() : file.toString());
  if (!image) return false;
  if (picked_.isLocalFile()) QFile::remove(picked_.toLocalFile());
  // The crop view reads the oriented, scaled picture from a file of its own.
  const QString path = QDir(folder_).filePath(QStringLiteral("picked_%1.png").arg(QUuid::createUuid().toString(QUuid::Id128)));
  if (!image->save(path, "PNG")) {
    qCDebug(lcImages) << "picked picture not kept at" << path;
    return false;
  }
  image_ = *image;
  picked_ = QUrl::fromLocalFile(path);
  emit pickedChanged();
  return true;
}

void ImagePickerController::takePhoto() {
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  if (cameras.isEmpty()) {
    qCDebug(lcImages) << "no camera to take a photo with";
    emit photoFailed();
    return;
  }
  // The rear camera when there is one.
  QCameraDevice device = QMediaDevices::defaultVideoInput();
  for (const QCameraDevice& camera : cameras)
    if (camera.position() == QCameraDevice::BackFace) device = camera;

  stopCamera();
  session_ = std::make_unique<QMediaCaptureSession>();
  camera_ = std::make_unique<QCamera>(device);
  capture_ = std::make_unique<QImageCapture>();
  session_->setCamera(camera_.get());
  session_->setImageCapture(capture_.get());
  connect(capture_.get(), &QImageCapture::imageSaved, this, [this](int, const QString& path) {
    const bool ok = pick(QUrl::fromLocalFile(path));
    QFile::remove(path);
    stopCamera();
    if (ok)
      emit photoTaken();
    else
      emit photoFailed();
  });
  connect(capture_.get(), &QImageCapture::errorOccurred, this, [this](int, QImageCapture::Error, const QString& message) {
    qCDebug(lcImages) << "photo not taken:" << message;
    stopCamera();
    emit photoFailed();
  });
  connect(capture_.get(), &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
    if (ready && capture_) capture_->captureToFile(QDir(folder_).filePath(QStringLiteral("photo_") + QUuid::createUuid().toString(QUuid::Id128)));
  });
  camera_->start();
}

// Called from the capture's own signals too, so the objects go once those have returned.
void ImagePickerController::stopCamera() {
  if (camera_) camera_->stop();
  if (capture_) capture_.release()->deleteLater();
  if (camera_) camera_.release()->deleteLater();
  session_.reset();
}

QString ImagePickerController::confirmCrop(double zoom, QPointF offset) {
  if (image_.isNull()) return {};
  return images::writeSquareCrop(image_, images::cropSquare(image_.size(), zoom, offset), folder_).value_or(QString());
}

QPointF ImagePickerController::maxOffset(double zoom) const { return images::maxCropOffset(image_.size(), zoom); }

}  // namespace morvik
