#include "public_learning_wrapper.h"

#include <QQuickWindow>

namespace morvik {

PublicLearningWrapper::PublicLearningWrapper(QQuickItem* parent) : QQuickItem(parent) {}

void PublicLearningWrapper::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    if (window_) window_->removeEventFilter(this);
    window_ = value.window;
    if (window_) window_->installEventFilter(this);
  }
  QQuickItem::itemChange(change, value);
}

bool PublicLearningWrapper::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::MouseMove:
      if (active_) emit activity();
      break;
    default:
      break;
  }
  return QQuickItem::eventFilter(watched, event);
}

}  // namespace morvik
