/*
 * Counts input in the window as learner activity through an event filter that follows this item
 * from window to window. While active, each counted event is reported to PublicLearning and then
 * as a signal.
 */
#include "public_learning_wrapper.h"

#include "provider/public_learning.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace morvik {

PublicLearningWrapper::PublicLearningWrapper(QQuickItem* parent) : QQuickItem(parent) {}

void PublicLearningWrapper::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    // The old window has to lose the filter first, or its input would still count after the move.
    // The new window is null when the item leaves its scene.
    if (window_) window_->removeEventFilter(this);
    window_ = value.window;
    if (window_) window_->installEventFilter(this);
  }
  QQuickItem::itemChange(change, value);
}

bool PublicLearningWrapper::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      // A drag is no input until its button is released.
      if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) break;
      [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
      if (active_) {
        PublicLearning::addActivity();
        emit activity();
      }
      break;
    default:
      break;
  }
  // The base class returns false, so the event still reaches its receiver.
  return QQuickItem::eventFilter(watched, event);
}

}  // namespace morvik

#include "moc_public_learning_wrapper.cpp"
