#pragma once
// The camera through QtMultimedia: the capture session with the camera at its largest format,
// the still-image capture and the page's VideoOutput.

#include "screens/auth/login/camera_service.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>

namespace morvik {

class MultimediaCameraService final : public CameraService {
 public:
  QStringList cameraNames() override;
  QCoro::Task<> open(int index, std::chrono::milliseconds limit) override;
  QSize previewSize() const override;
  void setVideoOutput(QObject* videoOutput) override;
  QCoro::Task<CameraPicture> takePicture() override;
  void close() override;

 private:
  QMediaCaptureSession session_;
  std::unique_ptr<QCamera> camera_;
  std::unique_ptr<QImageCapture> capture_;
};

}  // namespace morvik
