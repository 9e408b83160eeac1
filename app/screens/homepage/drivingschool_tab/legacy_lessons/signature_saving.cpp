/*
 * Turns a drawing into a linked signature in three awaited steps, each fed by the one before: the
 * crop gives the bytes to send, the upload gives an image id, and the patch ties that id to the
 * signer. Both early exits answer a null pointer.
 */
#include "signature_saving.h"

#include "transparent_crop.h"

#include <QLoggingCategory>

namespace morvik::lessons {

namespace {
Q_LOGGING_CATEGORY(lcLessonSignature, "morvik.lessons.signature", QtInfoMsg)
}  // namespace

QCoro::Task<std::unique_ptr<Image>> saveSignature(LessonPageStore& store, SignerKind kind, QString lessonId,
                                                  QString signerId, QByteArray drawing) {
  const std::optional<QByteArray> trimmed = co_await images::cropTransparentSpace(std::move(drawing));
  if (!trimmed) {
    qCDebug(lcLessonSignature) << "a signature without ink is not sent";
    co_return std::unique_ptr<Image>();
  }
  File file = co_await store.uploadImageFromRam(*trimmed);
  if (!file.edges.image) {
    qCDebug(lcLessonSignature) << "the upload answer holds no image";
    co_return std::unique_ptr<Image>();
  }
  // A fresh image with just the id and a copy of the upload's file; its other fields keep their
  // defaults.
  auto image = std::make_unique<Image>();
  image->id = file.edges.image->id;
  image->edges.file = std::make_unique<File>(file.clone());
  SignaturePatch patch;
  patch.signatureImageID = image->id;
  co_await store.patchSignature(kind, std::move(lessonId), std::move(signerId), std::move(patch));
  co_return std::move(image);
}

}  // namespace morvik::lessons
