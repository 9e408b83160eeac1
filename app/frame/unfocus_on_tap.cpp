/*
 * Filters the events of the window this item is in, noting where a mouse button goes down and
 * judging at its release whether that was a tap outside the focused item. If it was, the focus
 * goes to the target; the event travels on either way.
 */
#include "unfocus_on_tap.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>

namespace morvik {

UnfocusOnTap::UnfocusOnTap(QQuickItem* parent) : QQuickItem(parent) {}

void UnfocusOnTap::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    // The filter moves along with the item; left behind, it would go on reacting to the old
    // window's events.
    if (window_) window_->removeEventFilter(this);
    window_ = value.window;
    if (window_) window_->installEventFilter(this);
  }
  QQuickItem::itemChange(change, value);
}

bool UnfocusOnTap::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    pressedAt_ = static_cast<QMouseEvent*>(event)->scenePosition();
  } else if (event->type() == QEvent::MouseButtonRelease && window_ && focusTarget_) {
    const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
    // With a drag distance of 10, a move of 4 across and 5 down sums to 9 and is a tap; 5 and 5 is
    // not.
    const bool tap = (at - pressedAt_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    QQuickItem* focused = window_->activeFocusItem();
    if (tap && focused && focused != focusTarget_ && focused != window_->contentItem() &&
        !focused->contains(focused->mapFromScene(at)))
      focusTarget_->forceActiveFocus(Qt::MouseFocusReason);
  }
  return QQuickItem::eventFilter(watched, event);
}

}  // namespace morvik

#include "moc_unfocus_on_tap.cpp"
