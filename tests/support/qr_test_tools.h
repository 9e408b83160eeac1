#pragma once
// QR codes on the test side: camera frames with a code, a reader for whole pictures (grabs of
// the window), the codec's texts read back, and a camera that shows one frame.

#include "camera_service.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

namespace morvik::test {

// A grey frame with the code of `text` (modules of `module` pixels, a white quiet zone of four)
// centred on `centre`.
QImage frameWithCode(QSize size, const QString& text, QPoint centre, int module = 8);

// The picture in an encoded form ("PNG", "JPG", …), as a camera file holds it.
QByteArray encodedPicture(const QImage& image, const char* format = "PNG");

// The text of the first QR code anywhere in the picture, or none.
std::optional<QString> readQrCode(const QImage& picture);

// The text the app's QR codec scrambled into `qrText` with this prefix, suffix and key; none
// when `qrText` is not of that form.
std::optional<QString> unscrambleQrText(const QString& qrText, const QString& prefix, const QString& suffix,
                                        const QString& key);

// One camera named "Integrated Webcam" that opens at once, shows `frame` in the page's preview
// and takes it as an encoded picture.
class FrameCamera final : public CameraService {
 public:
  explicit FrameCamera(QImage frame) : frame_(std::move(frame)) {}

  QStringList cameraNames() override { return {QStringLiteral("Integrated Webcam")}; }
  QCoro::Task<> open(int index, std::chrono::milliseconds limit) override;
  QSize previewSize() const override { return open_ ? frame_.size() : QSize(); }
  void setVideoOutput(QObject* videoOutput) override;
  QCoro::Task<CameraPicture> takePicture() override;
  void close() override { open_ = false; }

 private:
  void showFrame();

  QImage frame_;
  QPointer<QObject> videoOutput_;
  bool open_ = false;
};

}  // namespace morvik::test
