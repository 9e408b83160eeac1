/*
 * Wraps a navigator of its own for the pages beside the drawer and republishes its state to them.
 * Pushes and pops go straight to that navigator; its pushed and popped signals come back to
 * refresh canPop a turn later, while depthChanged is passed on at once. The view has to start the
 * navigator first, since pushes on an empty stack are ignored.
 */
#include "desktop_navigator_provider.h"

#include <QTimer>

#include <stdexcept>

namespace morvik {

PageRoute desktopNavigatorRoute(const RouteRequest& request) {
  if (request.name != DesktopNavigatorProviderState::kFirstPage)
    throw std::invalid_argument("the nested navigator has no route named " + request.name.value_or("").toStdString());
  return materialPageRoute(DesktopNavigatorProviderState::kFirstPage);
}

DesktopNavigatorProviderState::DesktopNavigatorProviderState(QObject* parent)
    : QObject(parent), navigator_(&desktopNavigatorRoute) {
  connect(&navigator_, &Navigator::pushed, this, &DesktopNavigatorProviderState::scheduleCanPopUpdate);
  connect(&navigator_, &Navigator::popped, this, &DesktopNavigatorProviderState::scheduleCanPopUpdate);
  connect(&navigator_, &Navigator::depthChanged, this, &DesktopNavigatorProviderState::depthChanged);
}

void DesktopNavigatorProviderState::scheduleCanPopUpdate() {
  // The context object drops the update when this state is gone first.
  QTimer::singleShot(0, this, [this] {
    const bool can = navigator_.depth() > 1;
    // Several changes in one turn queue several updates; after the first, the others find nothing
    // new and stay silent.
    if (can == canPop_) return;
    canPop_ = can;
    emit canPopChanged();
  });
}

void DesktopNavigatorProviderState::pushAndRemoveUntil(PageRoute route, std::function<bool(int routeId)> keep,
                                                       Navigator::Removal mode) {
  if (navigator_.depth() == 0) return;
  // The rule reads the stack it is asked on: a guard's question may come in between.
  navigator_.push(
      std::move(route),
      [navigator = &navigator_, keep = std::move(keep)](int depthBefore) {
        const QVector<int> below = navigator->routeIds();
        // Counts from the top down: with ids 1, 4, 7 and a keep that accepts 4, 7 is refused, 4
        // stops the loop and the result is 1. If keep accepts none, all go.
        int removed = 0;
        while (removed < depthBefore && !keep(below[depthBefore - 1 - removed])) ++removed;
        return removed;
      },
      mode);
}

bool DesktopNavigatorProviderState::pop() { return navigator_.pop(); }

void DesktopNavigatorProviderState::push(const QString& page, const QVariantMap& properties) {
  if (navigator_.depth() == 0) return;
  navigator_.push(materialPageRoute(page, properties));
}

GlobalKey<DesktopNavigatorProviderState>& HomePageScreen::desktopNavigatorProviderKey() {
  static GlobalKey<DesktopNavigatorProviderState> key;
  return key;
}

}  // namespace morvik

#include "moc_desktop_navigator_provider.cpp"
