/*
 * Passes dialog requests to listeners as signals, keeping each callback here under a number that
 * the view hands back to runAction.
 */
#include "start_dialogs.h"

namespace morvik {

StartDialogs& StartDialogs::instance() {
  static auto* dialogs = new StartDialogs;
  return *dialogs;
}

int StartDialogs::keep(std::function<void()> action) {
  if (!action) return 0;
  const int id = nextId_++;
  actions_.insert(id, std::move(action));
  return id;
}

void StartDialogs::showNativeDialog(const QString& title, const QString& message, const QVariantMap& params,
                                    const QString& option, std::function<void()> action) {
  emit nativeDialogRequested(keep(std::move(action)), title, message, params, option);
}

void StartDialogs::handleFailure(const QVariantMap& failure, std::function<void()> confirm) {
  emit failureDialogRequested(keep(std::move(confirm)), failure);
}

void StartDialogs::runAction(int actionId) {
  // Taking the action out before the call makes it run at most once; an unknown id or 0 yields an
  // empty function and does nothing.
  const std::function<void()> action = actions_.take(actionId);
  if (action) action();
}

}  // namespace morvik

#include "moc_start_dialogs.cpp"
