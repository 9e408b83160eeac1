#pragma once
// The start screen's logic: starts the start decision once, and swaps the spinner for the error
// card when the decision ended at a dialog, so a tap beside the dialog leaves no endless spinner.

#include "provider/auth/logout.h"

#include <QObject>

#include <exception>
#include <QtQml/qqml.h>

namespace morvik {

// The central error dialog's title for the failure.
QString failureTitleOf(std::exception_ptr failure);

// The process's services of the one sign-out.
LogoutServices processLogoutServices();

class DataFetcherController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString ticketCode READ ticketCode WRITE setTicketCode NOTIFY ticketCodeChanged)
  Q_PROPERTY(bool endedAtDialog READ endedAtDialog NOTIFY endedAtDialogChanged)
  // The title of the failure that stopped the start ("Keine Internetverbindung"), a German source
  // text; empty when a notice ended it.
  Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY endedAtDialogChanged)

 public:
  using QObject::QObject;

  QString ticketCode() const { return ticketCode_; }
  void setTicketCode(const QString& code);
  bool endedAtDialog() const { return endedAtDialog_; }
  QString failureTitle() const { return failureTitle_; }

  // After the first build; later calls do nothing.
  Q_INVOKABLE void start();

 signals:
  void ticketCodeChanged();
  void endedAtDialogChanged();

 private:
  QString ticketCode_;
  bool started_ = false;
  bool endedAtDialog_ = false;
  QString failureTitle_;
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
