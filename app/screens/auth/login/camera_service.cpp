#include "camera_service.h"

#include "multimedia_camera_service.h"

namespace morvik {

namespace {
CameraServiceFactory& factoryInPlace() {
  static CameraServiceFactory factory;
  return factory;
}
}  // namespace

std::unique_ptr<CameraService> makeCameraService() {
  if (factoryInPlace()) return factoryInPlace()();
  return std::make_unique<MultimediaCameraService>();
}

void setCameraServiceFactory(CameraServiceFactory factory) { factoryInPlace() = std::move(factory); }

}  // namespace morvik
