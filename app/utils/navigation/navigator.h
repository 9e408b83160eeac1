#pragma once
// A page stack (the root one, or a nested one). Views follow it: after every change the navigator
// says which route came on top and how many routes below it went away, or which route was popped.
// A route may guard its leaving: every operation that would remove it asks it first.

#include "navigation_route.h"
#include "page_route.h"
#include "route_generator.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <optional>

namespace morvik {

class RouteObserver;

class Navigator : public QObject {
  Q_OBJECT
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

 public:
  using RouteFactory = std::function<PageRoute(const RouteRequest&)>;
  // How many routes below the new one to remove, given the stack before the push (bottom first).
  using RemovalRule = std::function<int(int depthBefore)>;
  // Whether the route may leave the stack now; it may ask the learner first. It must always
  // answer, also when its page goes meanwhile.
  using LeaveGuard = std::function<QCoro::Task<bool>()>;
  // Asked: the guards of the routes that go are asked, top down, and one refusal cancels the
  // operation. Forced: the routes go unasked (a sign-out nobody is there to answer).
  enum class Removal { asked, forced };

  explicit Navigator(RouteFactory routeFactory = &RouteGenerator::generateRoute, RouteObserver* observer = nullptr,
                     QObject* parent = nullptr);
  ~Navigator() override;

  int depth() const { return static_cast<int>(entries_.size()); }
  Q_INVOKABLE QVector<int> routeIds() const;  // bottom first
  std::optional<int> topRouteId() const;
  // The named route the top entry was pushed as, if it was pushed by name.
  std::optional<NavigationRoute> topRouteName() const;

  // Replaces the whole stack by the route of `initialRoute`.
  Q_INVOKABLE void start(const QString& initialRoute);
  // The id the new route has, or will have once the guards of the routes it removes allowed it.
  int pushNamed(NavigationRoute name, const QVariant& argument = {}, const RemovalRule& removal = {},
                Removal mode = Removal::asked);
  int push(PageRoute route, const RemovalRule& removal = {}, Removal mode = Removal::asked);
  // For the pages on this navigator: a page by its registered name, with a route of `kind`
  // (see pageRouteOfKind).
  Q_INVOKABLE void push(const QString& page, const QVariantMap& properties = {}, const QString& kind = "page");
  // Puts the page in place of the top one: going back returns to the page below it.
  Q_INVOKABLE void pushReplacement(const QString& page, const QVariantMap& properties = {},
                                   const QString& kind = "page");
  // Pops every route above the first one, top down, past their back guards.
  Q_INVOKABLE void popUntilFirst();
  // A back request: the top route's back guard may take it (true, nothing popped here); otherwise
  // pops the top route unless it is the only one, once its leave guard allowed it. False when
  // nothing was popped or taken.
  Q_INVOKABLE bool pop();
  // Whether the route takes back requests while it is on top; it answers true when it took one.
  // The guard goes with its route.
  void setBackGuard(int routeId, std::function<bool()> guard);
  // The route's leave guard (none: it goes unasked); it goes with its route.
  void setLeaveGuard(int routeId, LeaveGuard guard);
  bool hasLeaveGuards() const;
  // Asks the guard of every route, top down, as if the whole stack went: true when all let their
  // route go. Nothing is removed. False at once while another leave is being asked.
  QCoro::Task<bool> mayLeaveAll();

  // For the views; a route that is gone gives empty values.
  Q_INVOKABLE QString pageOf(int routeId) const;
  Q_INVOKABLE QVariantMap propertiesOf(int routeId) const;
  Q_INVOKABLE QString kindOf(int routeId) const;   // "fade", "page", "fullscreenDialog", "noForwardAnimation"
  Q_INVOKABLE QString curveOf(int routeId) const;  // "easeInOut", "easeInOutCirc"
  Q_INVOKABLE int transitionDurationOf(int routeId);
  // The page reports that it is done; runs the route's completion action.
  Q_INVOKABLE void complete(int routeId);

 signals:
  // `routeId` is on top; the `removedBelow` routes directly below it are gone.
  void pushed(int routeId, int removedBelow);
  void popped(int routeId);
  void depthChanged();

 private:
  struct Entry {
    int id;
    std::optional<NavigationRoute> name;
    PageRoute route;
    std::function<bool()> backGuard;
    LeaveGuard leaveGuard;
  };

  int add(std::optional<NavigationRoute> name, PageRoute route, const RemovalRule& removal, Removal mode);
  void place(int id, std::optional<NavigationRoute> name, PageRoute route, const RemovalRule& removal);
  void popTop();
  void removeAboveFirst();
  // The ids of the top `count` routes, top first.
  QVector<int> topIds(int count) const;
  // Runs the change at once when none of the leaving routes has a guard to ask, else once all of
  // them allowed it; dropped while another leave is being asked.
  void afterLeaving(const QVector<int>& leaving, Removal mode, std::function<void()> change);
  std::vector<LeaveGuard> guardsOf(const QVector<int>& leaving) const;
  static QCoro::Task<bool> ask(QPointer<Navigator> self, std::vector<LeaveGuard> guards);
  static QCoro::Task<> askThenChange(QPointer<Navigator> self, std::vector<LeaveGuard> guards,
                                     std::function<void()> change);
  const Entry* find(int routeId) const;

  RouteFactory routeFactory_;
  RouteObserver* observer_;
  QVector<Entry> entries_;
  int nextId_ = 1;
  bool asking_ = false;
};

}  // namespace morvik
