/*
 * Encodes picture bytes as a base64 data URL, and crops a drawing in a coroutine that reports back
 * through a signal.
 */
#include "signature_images.h"

#include "transparent_crop.h"

#include <QLoggingCategory>
#include <QPointer>

namespace morvik::signature {

namespace {
Q_LOGGING_CATEGORY(lcSignature, "morvik.signature", QtWarningMsg)

QCoro::Task<> cropInto(QPointer<SignatureCrop> receiver, QByteArray bytes) {
  const std::optional<QByteArray> cropped = co_await images::cropTransparentSpace(std::move(bytes));
  if (!cropped) {
    qCDebug(lcSignature) << "a signature without ink is dropped";
    co_return;
  }
  // The receiver may have been destroyed while the crop ran; the QPointer is then null and the
  // result is dropped.
  if (receiver) emit receiver->cropped(*cropped);
}
}  // namespace

QString SignatureImages::dataUrl(const QByteArray& bytes) {
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

void SignatureCrop::crop(const QByteArray& bytes) { cropInto(this, bytes); }

}  // namespace morvik::signature

#include "moc_signature_images.cpp"
