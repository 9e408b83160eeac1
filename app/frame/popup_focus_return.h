#pragma once
// Gives the keys back to the page when a popup closes: a closing dialog, menu or picker leaves
// the keyboard focus with the window's own item, so a question page's keys would not answer
// until the mouse was used. The item of `scope` (the page area) that last had the focus takes
// it again once the popup item that had it has left the window or is hidden.

#include <QtQml/qqml.h>
#include <QPointer>
#include <QQuickItem>

namespace morvik {

class PopupFocusReturn : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scope MEMBER scope_ NOTIFY scopeChanged)

 public:
  explicit PopupFocusReturn(QQuickItem* parent = nullptr);

 signals:
  void scopeChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void followFocus();

  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> scope_;
  QMetaObject::Connection watching_;
  QPointer<QQuickItem> pageFocus_;   // in the scope
  QPointer<QQuickItem> popupFocus_;  // outside it, in a popup
  bool popupHadFocus_ = false;
};

}  // namespace morvik
