#include "navigator.h"

#include "app_navigator.h"
#include "route_observer.h"

#include <algorithm>

namespace morvik {

Navigator::Navigator(RouteFactory routeFactory, RouteObserver* observer, QObject* parent)
    : QObject(parent), routeFactory_(std::move(routeFactory)), observer_(observer) {}

Navigator::~Navigator() { NuvraApp::navigatorKey().detach(this); }

QVector<int> Navigator::routeIds() const {
  QVector<int> ids;
  for (const Entry& entry : entries_) ids.append(entry.id);
  return ids;
}

std::optional<int> Navigator::topRouteId() const {
  if (entries_.isEmpty()) return std::nullopt;
  return entries_.last().id;
}

std::optional<NavigationRoute> Navigator::topRouteName() const {
  if (entries_.isEmpty()) return std::nullopt;
  return entries_.last().name;
}

void Navigator::start(const QString& initialRoute) {
  const std::optional<NavigationRoute> name = navigationRouteNamed(initialRoute);
  add(name, routeFactory_({initialRoute, {}}), [](int depthBefore) { return depthBefore; });
}

int Navigator::pushNamed(NavigationRoute name, const QVariant& argument, const RemovalRule& removal) {
  return add(name, routeFactory_({toString(name), argument}), removal);
}

int Navigator::push(PageRoute route, const RemovalRule& removal) {
  return add(std::nullopt, std::move(route), removal);
}

void Navigator::push(const QString& page, const QVariantMap& properties, const QString& kind) {
  push(pageRouteOfKind(page, properties, kind));
}

void Navigator::pushReplacement(const QString& page, const QVariantMap& properties, const QString& kind) {
  push(pageRouteOfKind(page, properties, kind), [](int depthBefore) { return std::min(depthBefore, 1); });
}

void Navigator::popUntilFirst() {
  if (entries_.size() < 2) return;
  while (entries_.size() > 1) {
    const int id = entries_.takeLast().id;
    emit popped(id);
    // Only the first route comes back to the top; the ones between go with the rest.
    if (!observer_) continue;
    if (entries_.size() == 1)
      observer_->didPop(id, entries_.last().id);
    else
      observer_->didRemove(id);
  }
  emit depthChanged();
}

int Navigator::add(std::optional<NavigationRoute> name, PageRoute route, const RemovalRule& removal) {
  const int depthBefore = depth();
  const int removed = removal ? std::clamp(removal(depthBefore), 0, depthBefore) : 0;
  const int id = nextId_++;
  for (int i = depthBefore - removed; i < depthBefore; ++i)
    if (observer_) observer_->didRemove(entries_[i].id);
  entries_.remove(depthBefore - removed, removed);
  entries_.append({id, name, std::move(route), {}});
  emit pushed(id, removed);
  if (removed != 1) emit depthChanged();
  return id;
}

void Navigator::setBackGuard(int routeId, std::function<bool()> guard) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == routeId; });
  if (it != entries_.end()) it->backGuard = std::move(guard);
}

bool Navigator::pop() {
  if (!entries_.isEmpty() && entries_.last().backGuard) {
    // A copy: the guard may change the stack it belongs to.
    const std::function<bool()> guard = entries_.last().backGuard;
    if (guard()) return true;
  }
  if (entries_.size() < 2) return false;
  const int id = entries_.takeLast().id;
  emit popped(id);
  emit depthChanged();
  if (observer_) observer_->didPop(id, entries_.last().id);
  return true;
}

const Navigator::Entry* Navigator::find(int routeId) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == routeId; });
  return it == entries_.end() ? nullptr : &*it;
}

QString Navigator::pageOf(int routeId) const {
  const Entry* found = find(routeId);
  return found ? found->route.page : QString();
}

QVariantMap Navigator::propertiesOf(int routeId) const {
  const Entry* found = find(routeId);
  return found ? found->route.properties : QVariantMap();
}

QString Navigator::kindOf(int routeId) const {
  const Entry* found = find(routeId);
  if (!found) return {};
  switch (found->route.kind) {
    case RouteKind::fade:
      return QStringLiteral("fade");
    case RouteKind::page:
      return QStringLiteral("page");
    case RouteKind::fullscreenDialog:
      return QStringLiteral("fullscreenDialog");
    case RouteKind::noForwardAnimation:
      return QStringLiteral("noForwardAnimation");
    case RouteKind::openContainer:
      return QStringLiteral("openContainer");
  }
  return {};
}

QString Navigator::curveOf(int routeId) const {
  const Entry* found = find(routeId);
  return found && found->route.curve == RouteCurve::easeInOutCirc ? QStringLiteral("easeInOutCirc")
                                                                  : QStringLiteral("easeInOut");
}

int Navigator::transitionDurationOf(int routeId) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == routeId; });
  return it == entries_.end() ? kStandardTransitionMs : it->route.transitionDuration();
}

void Navigator::complete(int routeId) {
  const Entry* found = find(routeId);
  if (!found) return;  // the route is gone already
  // A copy: the action usually replaces the stack, and with it this route.
  const std::function<void()> action = found->route.onComplete;
  if (action) action();
}

}  // namespace morvik
