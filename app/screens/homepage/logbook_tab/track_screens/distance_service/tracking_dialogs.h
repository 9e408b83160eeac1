#pragma once
// The drive recorder's dialogs on their way to the window: the recorder outlives the editor that
// starts it, so it asks this process-wide bridge, which the root view's host shows.

#include "tracking_prompts.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class TrackingDialogs : public QObject, public TrackingPrompts {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static TrackingDialogs& instance();
  static TrackingDialogs* create(QQmlEngine*, QJSEngine*);

  QCoro::Task<bool> explainLocationAccess() override;
  QCoro::Task<bool> locationBlocked() override;
  void leavingAustria(std::function<void()> ok) override;
  void showFailure(std::exception_ptr failure) override;

  // The dialog of that request closed; chosen: by its option (not cancelled or dismissed).
  Q_INVOKABLE void answer(int requestId, bool chosen);

 signals:
  void explainLocationAccessRequested(int requestId);
  void locationBlockedRequested(int requestId);
  void leavingAustriaRequested(int requestId);
  // failureForQml's form, for the central error dialog.
  void failed(const QVariantMap& failure);
  void answered(int requestId, bool chosen);

 private:
  TrackingDialogs() = default;
  QCoro::Task<bool> answerTo(int requestId);

  int nextId_ = 1;
  QHash<int, std::function<void()>> okActions_;
};

}  // namespace morvik
