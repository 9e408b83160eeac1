#pragma once
// A new signature of a lesson page: cut to its ink, uploaded as PNG, linked to the signer. The
// signer's record takes the stored image only once the link is accepted, so a failure leaves
// the old signature in place; nothing is sent for a drawing without ink or an upload without an
// image.

#include "lesson_page_store.h"

#include "models/image.h"

#include <QByteArray>
#include <QCoroTask>

#include <memory>

namespace morvik::lessons {

// The stored image, or none when there is nothing to link. Throws the store's failures.
QCoro::Task<std::unique_ptr<Image>> saveSignature(LessonPageStore& store, SignerKind kind, QString lessonId,
                                                  QString signerId, QByteArray drawing);

}  // namespace morvik::lessons
