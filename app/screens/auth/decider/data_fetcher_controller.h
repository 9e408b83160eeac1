#pragma once
// The start screen's logic: starts the start decision once, and swaps the spinner for the error
// card when the decision ended at a dialog, so a tap beside the dialog leaves no endless spinner.

#include "provider/auth/logout.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace morvik {

// The process's services of the one sign-out.
LogoutServices processLogoutServices();

class DataFetcherController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString ticketCode READ ticketCode WRITE setTicketCode NOTIFY ticketCodeChanged)
  Q_PROPERTY(bool endedAtDialog READ endedAtDialog NOTIFY endedAtDialogChanged)

 public:
  using QObject::QObject;

  QString ticketCode() const { return ticketCode_; }
  void setTicketCode(const QString& code);
  bool endedAtDialog() const { return endedAtDialog_; }

  // After the first build; later calls do nothing.
  Q_INVOKABLE void start();

 signals:
  void ticketCodeChanged();
  void endedAtDialogChanged();

 private:
  QString ticketCode_;
  bool started_ = false;
  bool endedAtDialog_ = false;
};

// The sign-out for views and the start decision's dialogs for the root view's dialog host.
class AuthSession : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The one sign-out; nobody waits for it.
  Q_INVOKABLE void logout();
  Q_INVOKABLE void runDialogAction(int actionId);

 signals:
  void nativeDialogRequested(int actionId, const QString& title, const QString& message, const QVariantMap& params,
                             const QString& option);
  void failureDialogRequested(int actionId, const QVariantMap& failure);

 public:
  static AuthSession* create(QQmlEngine*, QJSEngine*);
};

}  // namespace morvik
