/*
 * Opens one camera at a time and takes still pictures from it, all through a single capture
 * session. open() builds the camera and its capture and waits until the camera runs; takePicture()
 * needs both, and close() takes them apart. The session itself outlives each camera, so a video
 * output set once stays in place when another camera is opened.
 */
#include "multimedia_camera_service.h"

#include <QCameraDevice>
#include <QCoroSignal>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoSink>

#include <algorithm>

namespace morvik {

namespace {

// The largest picture the camera offers.
QCameraFormat largestFormat(const QCameraDevice& device) {
  // Size is compared by pixel count: 1920x1080 (2,073,600) beats 1280x720 (921,600). The product
  // is taken in 64 bits so that it cannot overflow an int, and the first of equal sizes wins.
  const QList<QCameraFormat> formats = device.videoFormats();
  const auto largest = std::max_element(formats.begin(), formats.end(), [](const QCameraFormat& a, const QCameraFormat& b) {
    return qint64(a.resolution().width()) * a.resolution().height() < qint64(b.resolution().width()) * b.resolution().height();
  });
  // A device that lists no formats yields a null format, which open() does not apply.
  return largest == formats.end() ? QCameraFormat() : *largest;
}

}  // namespace

QStringList MultimediaCameraService::cameraNames() {
  QStringList names;
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) names << device.description();
  return names;
}

QCoro::Task<> MultimediaCameraService::open(int index, std::chrono::milliseconds limit) {
  // The list is read afresh, as a device may have been unplugged since cameraNames() gave out the
  // index.
  const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
  if (index < 0 || index >= devices.size()) throw CameraException(u"noCamera"_qs, u"the camera is gone"_qs);
  camera_ = std::make_unique<QCamera>(devices[index]);
  if (const QCameraFormat format = largestFormat(devices[index]); !format.isNull()) camera_->setCameraFormat(format);
  capture_ = std::make_unique<QImageCapture>();
  session_.setCamera(camera_.get());
  session_.setImageCapture(capture_.get());
  // Whichever comes first, the camera running or its error, ends the wait; the relay's end is the signal.
  auto* relay = new QObject();
  QString error;
  // Going inactive is ignored; only a running camera ends the wait.
  QObject::connect(camera_.get(), &QCamera::activeChanged, relay, [relay](bool active) {
    if (active) relay->deleteLater();
  });
  QObject::connect(camera_.get(), &QCamera::errorOccurred, relay, [relay, &error](QCamera::Error, const QString& text) {
    error = text.isEmpty() ? u"the camera failed"_qs : text;
    relay->deleteLater();
  });
  QPointer<QObject> watched = relay;
  camera_->start();
  // start() may already have reported its result, in which case there is nothing to wait for.
  if (!camera_->isActive() && error.isEmpty() && watched) {
    const auto ended = co_await qCoro(relay, &QObject::destroyed, limit);
    if (!ended) {
      // Deleting the relay cuts both connections, so a late error cannot write to the local error
      // text after this coroutine has ended.
      delete relay;
      throw CameraTimeout();
    }
  } else if (watched) {
    delete relay;
  }
  if (!error.isEmpty()) throw CameraException(u"cameraError"_qs, error);
}

QSize MultimediaCameraService::previewSize() const {
  // The size is invalid until the camera is active.
  return camera_ && camera_->isActive() ? camera_->cameraFormat().resolution() : QSize();
}

void MultimediaCameraService::setVideoOutput(QObject* videoOutput) { session_.setVideoOutput(videoOutput); }

QCoro::Task<CameraPicture> MultimediaCameraService::takePicture() {
  if (!capture_ || !capture_->isReadyForCapture()) throw CameraException(u"notReady"_qs, u"the camera takes no picture now"_qs);
  QPointer<QImageCapture> capture = capture_.get();
  const int id = capture->capture();
  // A picture with another id belongs to a different capture and is skipped; each further wait
  // gets a new five seconds.
  while (capture) {
    const auto captured = co_await qCoro(capture.data(), &QImageCapture::imageCaptured, std::chrono::seconds(5));
    if (!captured) throw CameraException(u"captureTimeout"_qs, u"no picture arrived"_qs);
    if (std::get<0>(*captured) == id) co_return CameraPicture(std::get<1>(*captured));
  }
  throw CameraException(u"closed"_qs, u"the camera was closed"_qs);
}

void MultimediaCameraService::close() {
  if (camera_) camera_->stop();
  // The session lets go of both objects before they are destroyed. Without an open camera this
  // does nothing harmful, so close() may be called twice.
  session_.setImageCapture(nullptr);
  session_.setCamera(nullptr);
  capture_.reset();
  camera_.reset();
}

}  // namespace morvik
