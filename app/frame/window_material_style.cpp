/*
 * Mirrors five style properties from a source object onto the window's attached object of the same
 * type. Setting a different source or window drops the old connections, finds the target anew and
 * copies the values once. From then on a change signal of a shared property copies the whole set
 * again.
 */
#include "window_material_style.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QtQml/qqml.h>

#include <array>

namespace morvik {
namespace {

constexpr std::array kShared{"theme", "primary", "accent", "foreground", "background"};

}  // namespace

void WindowMaterialStyle::setSource(QObject* source) {
  if (source_ == source) return;
  source_ = source;
  attach();
  emit sourceChanged();
}

void WindowMaterialStyle::setWindow(QQuickWindow* window) {
  if (window_ == window) return;
  window_ = window;
  attach();
  emit windowChanged();
}

void WindowMaterialStyle::attach() {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  // Cleared before the early return, so that losing the source or the window also lets go of the
  // earlier target.
  target_ = nullptr;
  if (!source_ || !window_) return;
  // The window's own attached object of the same kind; popups created later find it.
  const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(window_, source_->metaObject());
  // The last argument creates the attached object if the window has none yet.
  target_ = qmlAttachedPropertiesObject(window_, attach, true);
  if (!target_) return;
  const QMetaObject* meta = source_->metaObject();
  // A notify signal known only at run time can be connected only to another QMetaMethod, so copy()
  // has to stay invokable and keep this exact signature.
  const QMetaMethod copySlot = metaObject()->method(metaObject()->indexOfMethod("copy()"));
  for (const char* name : kShared) {
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    if (property.hasNotifySignal())
      connections_.push_back(connect(source_, property.notifySignal(), this, copySlot));
  }
  // The signals report later changes only; the present values have to be copied now.
  copy();
}

void WindowMaterialStyle::copy() {
  if (!source_ || !target_) return;
  for (const char* name : kShared) target_->setProperty(name, source_->property(name));
}

}  // namespace morvik

#include "moc_window_material_style.cpp"
