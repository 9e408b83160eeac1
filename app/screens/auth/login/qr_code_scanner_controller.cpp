/*
 * Opens a camera, takes stills on a timer, decodes them on a worker thread and passes accepted
 * texts on by signal. Control runs from start() to openCamera(), which starts the timer, and from
 * there through tick() and snapshot() to handle(). busy_ allows one snapshot at a time, and
 * handled_ ends a scan that wants a single text. The coroutines share ownership of the camera and
 * check a QPointer after waiting, so they can finish after the controller has gone.
 */
#include "qr_code_scanner_controller.h"

#include "qr_decoder.h"
#include "utils/config/env.h"

#include <QCoroFuture>
#include <QLoggingCategory>
#include <QUrl>
#include <QtConcurrent>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcScanner, "morvik.auth.scanner", QtInfoMsg)

QString downloadHostOfSettings() {
  Env& env = Env::instance();
  return env.isLoaded() ? QUrl(env.webAddress()).host() : QString();  // test programs load no settings
}

// On the worker: nothing leaves it but the text.
std::optional<QString> decodePicture(const CameraPicture& picture) {
  try {
    // The generic lambda calls decodeQrIsolate() with whichever picture type the variant holds.
    return std::visit([](const auto& data) { return decodeQrIsolate(data); }, picture);
  } catch (const std::exception& error) {
    qCDebug(lcScanner) << "decoding failed:" << error.what();
    // A picture that fails to decode counts as one without a text, so scanning goes on with a
    // later tick.
    return std::nullopt;
  }
}

}  // namespace

QrCodeScannerController::QrCodeScannerController(QObject* parent)
    : QrCodeScannerController(makeCameraService(), downloadHostOfSettings(), parent) {}

QrCodeScannerController::QrCodeScannerController(std::unique_ptr<CameraService> camera, QString downloadHost,
                                                 QObject* parent)
    : QObject(parent), camera_(std::move(camera)), downloadHost_(std::move(downloadHost)) {
  ticks_.setInterval(kTick);
  connect(&ticks_, &QTimer::timeout, this, &QrCodeScannerController::tick);
}

QrCodeScannerController::~QrCodeScannerController() {
  // No new snapshot can start from here on; one still running keeps the camera object alive
  // through its own shared pointer.
  ticks_.stop();
  camera_->setVideoOutput(nullptr);
  camera_->close();
}

void QrCodeScannerController::setScannerType(int type) {
  // Any value other than 1 and 2 means LICENSE, so 7 does too.
  const ScannerType next = type == 2 ? ScannerType::ATTENDANCE : type == 1 ? ScannerType::BARRIER_MODULE : ScannerType::LICENSE;
  if (next == type_) return;
  type_ = next;
  emit scannerTypeChanged();
}

void QrCodeScannerController::setVideoOutput(QObject* output) {
  if (output == videoOutput_) return;
  videoOutput_ = output;
  camera_->setVideoOutput(output);
  emit videoOutputChanged();
}

void QrCodeScannerController::start() {
  // The flag is never reset, so a second call does nothing even when the first found no camera.
  if (started_) return;
  started_ = true;
  openCamera(this, camera_);
}

QCoro::Task<> QrCodeScannerController::openCamera(QPointer<QrCodeScannerController> self,
                                                  std::shared_ptr<CameraService> camera) {
  QStringList names;
  try {
    names = camera->cameraNames();
  } catch (const std::exception& error) {
    qCDebug(lcScanner) << "the camera list failed:" << error.what();
    co_return;
  }
  const int index = chooseCamera(names);
  if (index < 0) co_return;  // no camera: the page keeps its progress indicator
  try {
    co_await camera->open(index, kOpenLimit);
  } catch (const CameraTimeout&) {
    qCDebug(lcScanner).noquote()
        << "The camera took too long to start.\n• Close apps that already use the webcam\n• Check “Settings → Privacy & "
           "security → Camera → Let desktop apps access your camera”";
    co_return;
  } catch (const CameraException& error) {
    qCDebug(lcScanner).noquote() << u"Camera error "_qs + error.code() + u": "_qs + error.description();
    co_return;
  }
  if (!self) {
    camera->close();  // the page went while the camera started
    co_return;
  }
  // Set before the signal, because scanning and previewSize are both read through it.
  self->ready_ = true;
  emit self->scanningChanged();
  self->ticks_.start();
}

void QrCodeScannerController::tick() {
  // Ticks during a snapshot are dropped, not queued: if one takes 1500 ms, the ticks after 600 and
  // 1200 ms do nothing and the one after 1800 ms takes the next picture.
  if (!ready_ || busy_) return;
  busy_ = true;
  snapshot(this, camera_);
}

QCoro::Task<> QrCodeScannerController::snapshot(QPointer<QrCodeScannerController> self,
                                                std::shared_ptr<CameraService> camera) {
  std::optional<QString> text;
  try {
    CameraPicture picture = co_await camera->takePicture();
    if (!self) co_return;
    // The worker gets its own copy of the picture; a capturing lambda inside the co_await
    // expression was destroyed twice by the compiler's coroutine frame.
    QFuture<std::optional<QString>> decoding = QtConcurrent::run(decodePicture, std::move(picture));
    text = co_await decoding;
  } catch (const std::exception& error) {
    qCDebug(lcScanner) << "the snapshot failed:" << error.what();
  }
  if (!self) co_return;  // a result after the page closed is dropped
  // Reached after a failed snapshot as well; if the flag stayed set, tick() would take no more
  // pictures.
  self->busy_ = false;
  if (text) self->handle(*text);
}

void QrCodeScannerController::handle(const QString& text) {
  if (handled_) return;
  const std::optional<QString> result = acceptScannedText(type_, text, downloadHost_);
  if (!result) return;
  if (type_ == ScannerType::ATTENDANCE) {
    // Only direct repeats are dropped: the codes A, A, B, A are handed on as A, B, A. handled_
    // stays false here, so the timer keeps running for the next learner.
    if (*result == lastHanded_) return;
    lastHanded_ = *result;
    emit accepted(*result);
    return;
  }
  // Set before the signal, so neither a handler calling back nor a snapshot still in work can hand
  // on a second text.
  handled_ = true;
  ticks_.stop();
  emit accepted(*result);
}

}  // namespace morvik

#include "moc_qr_code_scanner_controller.cpp"
