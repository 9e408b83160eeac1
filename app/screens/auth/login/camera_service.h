#pragma once
// The camera as the QR scanner needs it: named cameras, one opened at its largest format without
// audio, its preview size and live preview, still pictures, closing. Tests give a fake.

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>

namespace morvik {

// A failure of the camera service, with its code and description.
class CameraException : public std::runtime_error {
 public:
  CameraException(QString code, QString description)
      : std::runtime_error((code + u": "_qs + description).toStdString()), code_(std::move(code)),
        description_(std::move(description)) {}
  const QString& code() const { return code_; }
  const QString& description() const { return description_; }

 private:
  QString code_;
  QString description_;
};

class CameraTimeout : public std::runtime_error {
 public:
  CameraTimeout() : std::runtime_error("Camera timed-out") {}
};

// A still picture: the captured image itself, or an encoded picture file's bytes.
using CameraPicture = std::variant<QImage, QByteArray>;

class CameraService {
 public:
  virtual ~CameraService() = default;

  // Throws when the list cannot be read.
  virtual QStringList cameraNames() = 0;
  // Completes when the camera runs; throws CameraException, or CameraTimeout after the limit.
  virtual QCoro::Task<> open(int index, std::chrono::milliseconds limit) = 0;
  virtual QSize previewSize() const = 0;
  // The live preview goes to this QML VideoOutput (or nowhere for nullptr).
  virtual void setVideoOutput(QObject* videoOutput) = 0;
  virtual QCoro::Task<CameraPicture> takePicture() = 0;
  virtual void close() = 0;
};

// Makes the camera of one scanner page; the gallery and tests put their own maker in place.
using CameraServiceFactory = std::function<std::unique_ptr<CameraService>()>;
std::unique_ptr<CameraService> makeCameraService();
void setCameraServiceFactory(CameraServiceFactory factory);

}  // namespace morvik
