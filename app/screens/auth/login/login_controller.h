#pragma once
// The e-mail and Google sign-in: one handler around every sign-in action, with the loading
// overlay, the account service's messages and the way on to the start screen.

#include "login_services.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace morvik {

class LoginController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

 public:
  explicit LoginController(QObject* parent = nullptr);
  LoginController(LoginServices& services, QObject* parent = nullptr);

  bool loading() const { return loading_; }

  // "Login": both texts exactly as typed.
  Q_INVOKABLE void signInWithMail(const QString& email, const QString& password);
  // The Google icon; the overlay goes after 3 s at the latest, the browser flow may take longer.
  Q_INVOKABLE void signInWithGoogle();

 signals:
  void loadingChanged();
  // An account-service failure's message for the information dialog.
  void messageShown(const QString& title, const QString& message);
  // Any other failure, for the central error dialog.
  void failed(const QVariantMap& failure);

 private:
  using Action = std::function<QCoro::Task<>(LoginServices*)>;
  static QCoro::Task<> handle(QPointer<LoginController> self, LoginServices* services, Action action);
  static QCoro::Task<> mailAction(LoginServices* services, QString email, QString password);
  static QCoro::Task<> resetLoadingLater(QPointer<LoginController> self, LoginServices* services);
  void report(std::exception_ptr failure);
  void setLoading(bool loading);

  LoginServices* services_;
  bool loading_ = false;
};

}  // namespace morvik
