#pragma once
// The station's password prompt on its way to the root view: a controller asks, the root
// view's host shows the password dialog, and the action runs once after a right password.

#include <QHash>
#include <QObject>

#include <functional>

namespace morvik {

class PasswordPrompt : public QObject {
  Q_OBJECT

 public:
  static PasswordPrompt& instance();

  // Runs onSuccess after the dialog has closed on a right password; nothing on a cancel.
  void ask(std::function<void()> onSuccess);

  Q_INVOKABLE void succeed(int requestId);
  // The dialog closed (either way): forget the request.
  Q_INVOKABLE void finish(int requestId);

 signals:
  void requested(int requestId);

 private:
  int nextId_ = 1;
  QHash<int, std::function<void()>> actions_;
};

}  // namespace morvik
