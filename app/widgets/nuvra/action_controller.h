#pragma once
// What every controller's actions share: `busy` while one runs, and the one way a failure
// leaves it: turned into the failure report and emitted through failed(), which the screen
// hands to DialogExtension.handle. Nothing is swallowed; busy always returns to false.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <exception>

namespace morvik {

class ActionController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  using QObject::QObject;

  bool busy() const { return running_ > 0; }

 signals:
  void busyChanged();
  // The failure report for DialogExtension.handle.
  void failed(const QVariantMap& failure);

 protected:
  // Starts the action; nobody waits for it. `what` names it in the log.
  void runAction(QCoro::Task<> action, const char* what);
  // Reports a failure that was caught elsewhere.
  void reportFailure(const std::exception& failure, const char* what);

 private:
  // Static: the controller may be freed while the action runs (its page closed).
  static QCoro::Task<> guarded(QPointer<ActionController> controller, QCoro::Task<> action, const char* what);

  int running_ = 0;
};

}  // namespace morvik
