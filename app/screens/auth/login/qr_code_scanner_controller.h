#pragma once
// The QR scanner page's logic: opens the best camera, takes a still picture every 600 ms while
// none is in work, decodes it on a worker and hands the first text that suits the scan on once.

#include "camera_service.h"
#include "scanner_rules.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class QrCodeScannerController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  // 0: a ticket link (LICENSE), 1: a barrier module (BARRIER_MODULE), 2: learners' codes (ATTENDANCE).
  Q_PROPERTY(int scannerType READ scannerType WRITE setScannerType NOTIFY scannerTypeChanged)
  // The camera runs and shows its preview.
  Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
  Q_PROPERTY(QSize previewSize READ previewSize NOTIFY scanningChanged)
  Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)

 public:
  static constexpr std::chrono::milliseconds kTick{600};
  static constexpr std::chrono::seconds kOpenLimit{10};

  explicit QrCodeScannerController(QObject* parent = nullptr);
  QrCodeScannerController(std::unique_ptr<CameraService> camera, QString downloadHost, QObject* parent = nullptr);
  ~QrCodeScannerController() override;

  void classBegin() override {}
  void componentComplete() override { start(); }

  int scannerType() const { return int(type_); }
  void setScannerType(int type);
  bool scanning() const { return ready_; }
  QSize previewSize() const { return ready_ ? camera_->previewSize() : QSize(); }
  QObject* videoOutput() const { return videoOutput_; }
  void setVideoOutput(QObject* output);

  // Opens the camera; the page calls it once.
  void start();
  // One snapshot, unless the camera is not ready or a picture is in work.
  void tick();
  // A decoded text: handed on when it suits the scan and nothing was handed on yet.
  Q_INVOKABLE void handle(const QString& text);

 signals:
  void scannerTypeChanged();
  void scanningChanged();
  void videoOutputChanged();
  // The caller's text; the page then closes, except for an attendance scan.
  void accepted(const QString& text);

 private:
  static QCoro::Task<> openCamera(QPointer<QrCodeScannerController> self, std::shared_ptr<CameraService> camera);
  static QCoro::Task<> snapshot(QPointer<QrCodeScannerController> self, std::shared_ptr<CameraService> camera);

  std::shared_ptr<CameraService> camera_;  // shared with the work still running when the page goes
  QString downloadHost_;
  ScannerType type_ = ScannerType::LICENSE;
  QTimer ticks_;
  QPointer<QObject> videoOutput_;
  bool started_ = false;
  bool ready_ = false;
  bool busy_ = false;
  bool handled_ = false;
  QString lastHanded_;  // an attendance scan hands each code on once in a row
};

}  // namespace morvik
