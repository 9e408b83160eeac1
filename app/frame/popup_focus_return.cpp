#include "popup_focus_return.h"

#include <QQuickWindow>

namespace morvik {

PopupFocusReturn::PopupFocusReturn(QQuickItem* parent) : QQuickItem(parent) {}

void PopupFocusReturn::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    QObject::disconnect(watching_);
    window_ = value.window;
    if (window_) watching_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &PopupFocusReturn::followFocus);
  }
  QQuickItem::itemChange(change, value);
}

void PopupFocusReturn::followFocus() {
  if (!window_ || !scope_) return;
  QQuickItem* focused = window_->activeFocusItem();
  if (focused && (focused == scope_ || scope_->isAncestorOf(focused))) {
    pageFocus_ = focused;
    popupFocus_ = nullptr;
    return;
  }
  // Neither in the page nor around it: in a popup.
  if (focused && !focused->isAncestorOf(scope_)) {
    popupFocus_ = focused;
    popupHadFocus_ = true;
    return;
  }
  // Nothing, or an item around the page, has the keys. A closing popup hands them to the window
  // as its exit begins; its item leaves the window when the exit has run. One that stays (the
  // window lost the activation) keeps them.
  if (!popupHadFocus_) return;
  if (popupFocus_ && popupFocus_->window() && popupFocus_->isVisible()) {
    connect(popupFocus_, &QQuickItem::windowChanged, this, &PopupFocusReturn::followFocus, Qt::UniqueConnection);
    connect(popupFocus_, &QQuickItem::visibleChanged, this, &PopupFocusReturn::followFocus, Qt::UniqueConnection);
    connect(popupFocus_, &QObject::destroyed, this, &PopupFocusReturn::followFocus, Qt::UniqueConnection);
    return;
  }
  popupHadFocus_ = false;
  if (popupFocus_) popupFocus_->disconnect(this);
  popupFocus_ = nullptr;
  // After the popup's own handling of its closing, unless the page has taken the keys itself
  // meanwhile (a page shown anew focuses its own item).
  QMetaObject::invokeMethod(
      this,
      [this, page = pageFocus_] {
        QQuickItem* now = window_ ? window_->activeFocusItem() : nullptr;
        if (now && scope_ && scope_->isAncestorOf(now)) return;
        if (page && page->isVisible() && page->isEnabled()) page->forceActiveFocus(Qt::PopupFocusReason);
      },
      Qt::QueuedConnection);
}

}  // namespace morvik

#include "moc_popup_focus_return.cpp"
