/*
 * Keeps subscribers by route id and, when a route is popped, calls didPopNext on those of the
 * route beneath it. The QPointers turn null when a subscriber is destroyed, so didPop can skip it.
 */
#include "route_observer.h"

#include <QLoggingCategory>

namespace morvik {

Q_LOGGING_CATEGORY(lcRouteObserver, "morvik.navigation.observer")

void RouteObserver::subscribe(QObject* subscriber, int routeId) {
  if (!subscriber) return;
  QVector<QPointer<QObject>>& list = subscribers_[routeId];
  if (!list.contains(subscriber)) list.append(subscriber);
}

void RouteObserver::unsubscribe(QObject* subscriber) {
  for (auto it = subscribers_.begin(); it != subscribers_.end();) {
    it->removeAll(subscriber);
    // erase() already returns the next entry, and advancing an erased iterator would be undefined.
    // Routes left without subscribers lose their entry.
    it = it->isEmpty() ? subscribers_.erase(it) : std::next(it);
  }
}

void RouteObserver::didPop(int routeId, int previousRouteId) {
  subscribers_.remove(routeId);
  // A copy: a subscriber may unsubscribe while it is told.
  const QVector<QPointer<QObject>> uncovered = subscribers_.value(previousRouteId);
  for (const QPointer<QObject>& subscriber : uncovered) {
    if (subscriber && !QMetaObject::invokeMethod(subscriber, "didPopNext"))
      qCWarning(lcRouteObserver) << "subscriber without didPopNext():" << subscriber;
  }
}

// Unlike didPop, this tells no one: the removed route's subscriptions are just dropped.
void RouteObserver::didRemove(int routeId) { subscribers_.remove(routeId); }

RouteObserver& routeObserver() {
  static RouteObserver* observer = new RouteObserver;  // lives until the process ends
  return *observer;
}

}  // namespace morvik

#include "moc_route_observer.cpp"
