/*
 * Turns a drag, called as start, update and end, into the offset, opacity and move duration of a
 * view.
 */
#include "photo_gallery_drag.h"

#include <algorithm>
#include <cmath>

namespace morvik {

PhotoGalleryDrag::PhotoGalleryDrag(QObject* parent) : QObject(parent) {
  glideBack_.setSingleShot(true);
  glideBack_.setInterval(kGlideBackMs);
  connect(&glideBack_, &QTimer::timeout, this, [this] {
    moveDuration_ = 0;
    emit changed();
  });
}

void PhotoGalleryDrag::start() {
  glideBack_.stop();
  moveDuration_ = 0;
  offset_ = 0;
  emit changed();
}

void PhotoGalleryDrag::update(double deltaY) {
  offset_ += deltaY;
  // Fades over 1000 pixels either way: an offset of -250 gives 0.75.
  opacity_ = std::clamp(1 - std::abs(offset_) / 1000, 0.0, 1.0);
  emit changed();
}

bool PhotoGalleryDrag::end() {
  if (std::abs(offset_) > kDismissThreshold) {
    opacity_ = 0;
    emit changed();
    return true;
  }
  // Nonzero only for the glide; the timer resets it.
  moveDuration_ = kGlideBackMs;
  opacity_ = 1;
  offset_ = 0;
  glideBack_.start();
  emit changed();
  return false;
}

}  // namespace morvik

#include "moc_photo_gallery_drag.cpp"
