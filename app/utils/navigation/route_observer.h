#pragma once
// Tells views when their route is uncovered: a subscriber of a route gets didPopNext() when the
// route directly above it is popped. Subscribers are QObjects with an invokable didPopNext().

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

namespace morvik {

class RouteObserver : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Subscribing again for the same route has no further effect.
  Q_INVOKABLE void subscribe(QObject* subscriber, int routeId);
  // Ends every subscription of `subscriber`.
  Q_INVOKABLE void unsubscribe(QObject* subscriber);

  // Called by the navigator.
  void didPop(int routeId, int previousRouteId);
  void didRemove(int routeId);

 private:
  QHash<int, QVector<QPointer<QObject>>> subscribers_;
};

// The route observer of the root navigator.
RouteObserver& routeObserver();

}  // namespace morvik
