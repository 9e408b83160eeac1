#include "question_panel.h"

#include <algorithm>

namespace morvik {

void QuestionPanel::setWidth(qreal width) {
  if (width_ == width) return;
  width_ = width;
  update();
}

void QuestionPanel::setHeight(qreal height) {
  if (height_ == height) return;
  height_ = height;
  update();
}

void QuestionPanel::setImageRatio(qreal ratio) {
  if (imageRatio_ == ratio || ratio <= 0) return;
  imageRatio_ = ratio;
  update();
}

void QuestionPanel::setHasPicture(bool hasPicture) {
  if (hasPicture_ == hasPicture) return;
  hasPicture_ = hasPicture;
  update();
}

void QuestionPanel::setContentHeight(qreal height) {
  if (contentHeight_ == height) return;
  contentHeight_ = height;
  if (layoutPasses_ > 0) update();
}

void QuestionPanel::setBottomInset(qreal inset) {
  if (bottomInset_ == inset) return;
  bottomInset_ = inset;
  update();
}

void QuestionPanel::update() {
  // The first pass has not measured the content yet.
  const std::optional<qreal> measured =
      layoutPasses_ > 0 && contentHeight_ > 0 ? std::optional(contentHeight_) : std::nullopt;
  geometry_ = panelGeometry(width_, height_, imageRatio_, hasPicture_, measured, bottomInset_);
  emit geometryChanged();
  emit positionChanged();
  // Until the learner moves it, the panel follows its start position.
  if (attached_ && layoutPasses_ <= 1) emit animationRequested(geometry_.start);
}

void QuestionPanel::setPosition(qreal position) {
  position_ = std::clamp(position, qreal(0), qreal(1));
  attached_ = true;
  const qreal scroll = panelPictureScroll(rememberedImageOffset_, position_, pictureWidth(), width_);
  emit positionChanged();
  if (scroll != pictureScroll_) {
    pictureScroll_ = scroll;
    emit pictureScrollChanged();
  }
  ++layoutPasses_;
  emit layoutPassesChanged();
}

qreal QuestionPanel::panelHeight() const {
  return geometry_.minHeight + (geometry_.maxHeight - geometry_.minHeight) * position();
}

qreal QuestionPanel::pictureWidth() const {
  return panelPictureWidth(width_, height_, imageRatio_, geometry_, attached_ ? position_ : 1);
}

void QuestionPanel::attach() {
  if (attached_) return;
  attached_ = true;
  position_ = geometry_.start;
  emit positionChanged();
}

void QuestionPanel::frameShown() {
  if (layoutPasses_ > 0) return;
  ++layoutPasses_;
  emit layoutPassesChanged();
  update();
}

qreal QuestionPanel::dragBy(qreal dy, qreal contentY, qreal maxContentY) {
  const PanelDragStep step =
      panelDragStep(position(), geometry_.maxHeight - geometry_.minHeight, contentY, maxContentY, dy);
  if (step.position != position()) setPosition(step.position);
  return step.contentY;
}

void QuestionPanel::release(qreal velocityY) {
  const std::optional<qreal> rest = panelRestingPosition(position(), -velocityY, geometry_.snap, hasPicture_);
  if (rest && *rest != position()) emit animationRequested(*rest);
}

void QuestionPanel::pictureTapped(qreal x) {
  if (position() == 0) {
    emit animationRequested(1);
    return;
  }
  rememberedImageOffset_ = x;
  emit animationRequested(0);
}

void QuestionPanel::pictureScrolled(qreal offset) {
  rememberedImageOffset_ = offset;
  if (pictureScroll_ == offset) return;
  pictureScroll_ = offset;
  emit pictureScrollChanged();
}

}  // namespace morvik

#include "moc_question_panel.cpp"
