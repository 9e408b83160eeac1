/*
 * Backs the QML singletons with one process-wide object per type, shared by the engines. Window
 * sizes come in through update() and go out as strings for bindings, with a signal only on a
 * change. The start effects depend on the order of calls: the services are handed over first, then
 * runStartEffects() creates and runs the effects, and only after that has the first-frame step an
 * object to act on.
 */
#include "root_view_qml.h"

#include <QJSEngine>
#include <QLoggingCategory>

namespace morvik {

Q_LOGGING_CATEGORY(lcRootView, "morvik.frame.root")

namespace {

template <typename T>
T* processWide() {
  static T* object = [] {
    // The singletons take a parent so that Qt 6.4, which prefers a default constructor to
    // create(), builds them here, once for every engine.
    auto* created = new T(nullptr);  // lives until the process ends
    // Otherwise an engine could delete the object, and the static pointer that later calls return
    // would dangle.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return object;
}

std::optional<StartEffectServices>& startEffectServices() {
  static std::optional<StartEffectServices> services;
  return services;
}

NuvraAppStartEffects*& startEffects() {
  static NuvraAppStartEffects* effects = nullptr;  // runs until the process ends
  return effects;
}

}  // namespace

ResponsiveSize* ResponsiveSize::create(QQmlEngine*, QJSEngine*) { return processWide<ResponsiveSize>(); }

QString ResponsiveSize::orientation() const {
  return info_.orientation == ScreenOrientation::landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
}

QString ResponsiveSize::deviceClass() const {
  return info_.deviceClass == DeviceClass::tablet ? QStringLiteral("tablet") : QStringLiteral("phone");
}

void ResponsiveSize::update(double width, double height) {
  const ResponsiveSizeInfo info = responsiveSizeOf(width, height);
  // A layout pass that leaves the size as it was must not make the bindings evaluate again.
  if (info == info_) return;
  info_ = info;
  emit changed();
}

RootView* RootView::create(QQmlEngine*, QJSEngine*) { return processWide<RootView>(); }

void RootView::setStartEffectServices(StartEffectServices services) { startEffectServices() = std::move(services); }

void RootView::runStartEffects() {
  NuvraAppStartEffects*& effects = startEffects();
  if (effects) return;
  // Nothing is created here, so a later call can still start the effects once the services are
  // there.
  if (!startEffectServices()) {
    static const bool logged = [] {
      qCInfo(lcRootView) << "no start-effect services handed over; the start effects do not run";
      return true;
    }();
    Q_UNUSED(logged);
    return;
  }
  effects = new NuvraAppStartEffects(*startEffectServices());
  effects->run();
}

void RootView::runStartEffectsAfterFirstFrame() {
  // Does nothing if the start effects were never created.
  if (NuvraAppStartEffects* effects = startEffects()) effects->runAfterFirstFrame();
}

Confetti* Confetti::create(QQmlEngine*, QJSEngine*) { return processWide<Confetti>(); }

}  // namespace morvik

#include "moc_root_view_qml.cpp"
