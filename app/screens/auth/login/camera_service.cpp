#include "camera_service.h"

#include "media/media_api.h"

namespace morvik {

namespace {

CameraServiceFactory& factoryInPlace() {
  static CameraServiceFactory factory;
  return factory;
}

// Without the media library there is no camera to list or open.
class MissingCameraService final : public CameraService {
 public:
  QStringList cameraNames() override { throw unavailable(); }
  // Not a coroutine, so the exception leaves at the call itself, before any co_await.
  QCoro::Task<> open(int, std::chrono::milliseconds) override { throw unavailable(); }
  QSize previewSize() const override { return {}; }
  void setVideoOutput(QObject*) override {}
  QCoro::Task<CameraPicture> takePicture() override { throw unavailable(); }
  void close() override {}

 private:
  static CameraException unavailable() { return {u"noMediaLibrary"_qs, u"the camera library is missing"_qs}; }
};

}  // namespace

std::unique_ptr<CameraService> makeCameraService() {
  // An installed factory wins even when the media library is present; setting an empty one
  // restores the normal choice.
  if (factoryInPlace()) return factoryInPlace()();
  if (const MediaApi* media = mediaApi()) return media->makeCameraService();
  return std::make_unique<MissingCameraService>();
}

void setCameraServiceFactory(CameraServiceFactory factory) { factoryInPlace() = std::move(factory); }

}  // namespace morvik
