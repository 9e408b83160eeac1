/*
 * Keeps a stack of routes, bottom first, and reports changes to views by signals and removals to
 * an optional observer. Named and unnamed pushes meet in add, which assigns an id, works out which
 * routes would go and hands the change to afterLeaving; pops take the same way. That either runs
 * the change at once or waits for the leave guards through askThenChange, with asking_ letting one
 * question run at a time. As other changes may happen during the wait, a change looks at the stack
 * again when it runs instead of relying on the earlier count.
 */
#include "navigator.h"

#include "app_navigator.h"
#include "route_observer.h"

#include <QLoggingCategory>

#include <algorithm>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcNavigator, "morvik.navigation.navigator")
}

Navigator::Navigator(RouteFactory routeFactory, RouteObserver* observer, QObject* parent)
    : QObject(parent), routeFactory_(std::move(routeFactory)), observer_(observer) {}

// The key lets go only if this navigator is the attached one, so a nested navigator going away
// leaves the root one reachable.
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
  // The rule removes whatever is there. A name outside the enumeration, such as "/", gives an
  // entry without a route name; the factory still gets the text and decides.
  add(name, routeFactory_({initialRoute, {}}), [](int depthBefore) { return depthBefore; }, Removal::asked);
}

int Navigator::pushNamed(NavigationRoute name, const QVariant& argument, const RemovalRule& removal, Removal mode) {
  return add(name, routeFactory_({toString(name), argument}), removal, mode);
}

int Navigator::push(PageRoute route, const RemovalRule& removal, Removal mode) {
  return add(std::nullopt, std::move(route), removal, mode);
}

void Navigator::push(const QString& page, const QVariantMap& properties, const QString& kind) {
  push(pageRouteOfKind(page, properties, kind));
}

void Navigator::pushReplacement(const QString& page, const QVariantMap& properties, const QString& kind) {
  push(pageRouteOfKind(page, properties, kind), [](int depthBefore) { return std::min(depthBefore, 1); });
}

void Navigator::popUntilFirst() {
  if (entries_.size() < 2) return;
  afterLeaving(topIds(depth() - 1), Removal::asked, [this] { removeAboveFirst(); });
}

// popped is emitted per route, top down, but depthChanged once at the end: from depth 4, three
// pops and one depth change.
void Navigator::removeAboveFirst() {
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

int Navigator::add(std::optional<NavigationRoute> name, PageRoute route, const RemovalRule& removal, Removal mode) {
  // The id is used up even if a guard refuses or the change is dropped, so a caller may hold one
  // that never reaches the stack.
  const int id = nextId_++;
  // An unset rule removes nothing; clamp keeps an out-of-range answer within the stack. As the
  // rule runs here and again in place, it must not have side effects.
  const int removed = removal ? std::clamp(removal(depth()), 0, depth()) : 0;
  // The rule is asked again when the change is made: the stack may have changed meanwhile.
  afterLeaving(topIds(removed), mode, [this, id, name, route = std::move(route), removal]() mutable {
    place(id, name, std::move(route), removal);
  });
  return id;
}

void Navigator::place(int id, std::optional<NavigationRoute> name, PageRoute route, const RemovalRule& removal) {
  const int depthBefore = depth();
  const int removed = removal ? std::clamp(removal(depthBefore), 0, depthBefore) : 0;
  // With depth 4 and 2 to remove, entries 2 and 3 are reported, then cut, and the new one lands at
  // index 2. The observer is told while the entries still exist.
  for (int i = depthBefore - removed; i < depthBefore; ++i)
    if (observer_) observer_->didRemove(entries_[i].id);
  entries_.remove(depthBefore - removed, removed);
  entries_.append({id, name, std::move(route), {}, {}});
  emit pushed(id, removed);
  // One removed and one added leaves the depth as it was, so a plain replacement emits pushed
  // alone.
  if (removed != 1) emit depthChanged();
}

QVector<int> Navigator::topIds(int count) const {
  QVector<int> ids;
  for (int i = depth() - 1; i >= 0 && ids.size() < count; --i) ids.append(entries_[i].id);
  return ids;
}

std::vector<Navigator::LeaveGuard> Navigator::guardsOf(const QVector<int>& leaving) const {
  std::vector<LeaveGuard> guards;
  // Routes without a guard and ids that are not on the stack are passed over; the guards keep the
  // order of the ids, top first.
  for (const int id : leaving)
    if (const Entry* entry = find(id); entry && entry->leaveGuard) guards.push_back(entry->leaveGuard);
  return guards;
}

void Navigator::afterLeaving(const QVector<int>& leaving, Removal mode, std::function<void()> change) {
  // Forced removal yields an empty list and so takes the immediate path, even while another leave
  // is being asked.
  std::vector<LeaveGuard> guards = mode == Removal::asked ? guardsOf(leaving) : std::vector<LeaveGuard>{};
  if (guards.empty()) {
    change();
    return;
  }
  if (asking_) {
    qCDebug(lcNavigator) << "a leave is being asked already; the change is dropped";
    return;
  }
  askThenChange(this, std::move(guards), std::move(change));
}

QCoro::Task<bool> Navigator::ask(QPointer<Navigator> self, std::vector<LeaveGuard> guards) {
  if (guards.empty()) co_return true;
  if (self->asking_) co_return false;
  self->asking_ = true;
  bool allowed = true;
  for (const LeaveGuard& guard : guards) {
    try {
      allowed = co_await guard();
    } catch (const std::exception& error) {
      qCWarning(lcNavigator) << "a leave guard failed and keeps its route:" << error.what();
      allowed = false;
    }
    // The navigator may be destroyed while a guard waits; its members must not be touched after
    // that.
    if (!self) co_return allowed;
    if (!allowed) break;
  }
  self->asking_ = false;
  co_return allowed;
}

QCoro::Task<> Navigator::askThenChange(QPointer<Navigator> self, std::vector<LeaveGuard> guards,
                                       std::function<void()> change) {
  // Made before it is awaited: GCC 12 destroys the temporaries of an expression that holds a
  // co_await twice.
  QCoro::Task<bool> asked = ask(self, std::move(guards));
  const bool allowed = co_await std::move(asked);
  // asking_ is cleared before the change runs, so the change may itself start a new leave
  // question.
  if (self && allowed) change();
}

QCoro::Task<bool> Navigator::mayLeaveAll() { return ask(this, guardsOf(topIds(depth()))); }

bool Navigator::hasLeaveGuards() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.leaveGuard); });
}

// Has no effect for an id that is not on the stack, which includes a pushed route still waiting
// for other routes' leave guards.
void Navigator::setBackGuard(int routeId, std::function<bool()> guard) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == routeId; });
  if (it != entries_.end()) it->backGuard = std::move(guard);
}

void Navigator::setLeaveGuard(int routeId, LeaveGuard guard) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == routeId; });
  if (it != entries_.end()) it->leaveGuard = std::move(guard);
}

bool Navigator::pop() {
  if (!entries_.isEmpty() && entries_.last().backGuard) {
    // A copy: the guard may change the stack it belongs to.
    const std::function<bool()> guard = entries_.last().backGuard;
    if (guard()) return true;
  }
  if (entries_.size() < 2) return false;
  const int id = entries_.last().id;
  afterLeaving({id}, Removal::asked, [this, id] {
    // The answer may come after other changes: pop only if the same route is still on top and not
    // the only one.
    if (entries_.size() >= 2 && topRouteId() == id) popTop();
  });
  return true;
}

void Navigator::popTop() {
  // Callers make sure of two entries, since last() is read again after the removal.
  const int id = entries_.takeLast().id;
  emit popped(id);
  emit depthChanged();
  if (observer_) observer_->didPop(id, entries_.last().id);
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
  // transitionDuration changes the route, so this needs the stored entry itself rather than the
  // const one find gives.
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

#include "moc_navigator.cpp"
