#pragma once
// The start decision's dialogs on their way to the root view: the jobs outlive their screen, so
// they ask this process-wide bridge, which the root view's dialog host listens to.

#include <QHash>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace morvik {

class StartDialogs : public QObject {
  Q_OBJECT

 public:
  static StartDialogs& instance();

  // Texts are German source texts; params fill their placeholders.
  void showNativeDialog(const QString& title, const QString& message, const QVariantMap& params,
                        const QString& option, std::function<void()> action);
  // failure: failureForQml's form; with a confirm action when given.
  void handleFailure(const QVariantMap& failure, std::function<void()> confirm);

  // The dialog's button (or its confirmation) was chosen.
  Q_INVOKABLE void runAction(int actionId);

 signals:
  void nativeDialogRequested(int actionId, const QString& title, const QString& message, const QVariantMap& params,
                             const QString& option);
  // actionId is 0 without a confirm action.
  void failureDialogRequested(int actionId, const QVariantMap& failure);

 private:
  int keep(std::function<void()> action);

  int nextId_ = 1;
  QHash<int, std::function<void()>> actions_;
};

}  // namespace morvik
