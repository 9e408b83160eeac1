#pragma once
// The ticket confirmation: greets the ticket's owner and, on "Jetzt starten", exchanges the code
// for the API token, then restarts at the start screen or first offers the language choice.

#include "ticket_sign_in_services.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class LicenseConfirmController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString firstname MEMBER firstname_ NOTIFY namesChanged)
  Q_PROPERTY(QString surname MEMBER surname_ NOTIFY namesChanged)
  Q_PROPERTY(QString ticket MEMBER ticket_ NOTIFY ticketChanged)
  // The names as the confirmation sentence shows them.
  Q_PROPERTY(QString shownFirstname READ shownFirstname NOTIFY namesChanged)
  Q_PROPERTY(QString shownSurname READ shownSurname NOTIFY namesChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  explicit LicenseConfirmController(QObject* parent = nullptr);
  LicenseConfirmController(TicketSignInServices& services, QObject* parent = nullptr);

  QString shownFirstname() const;
  QString shownSurname() const;
  bool busy() const { return busy_; }

  // "Jetzt starten" with the ticket; ignored while the last press is still running.
  Q_INVOKABLE void submit();

 signals:
  void namesChanged();
  void ticketChanged();
  void busyChanged();
  void ticketNotFound();      // 404
  void alreadyActivated();    // 409: bound to another account
  void failed(const QVariantMap& failure);

 private:
  static QCoro::Task<> submitLicense(QPointer<LicenseConfirmController> self, TicketSignInServices* services,
                                     QString code);
  void report(std::exception_ptr failure);
  void setBusy(bool busy);

  TicketSignInServices* services_;
  QString firstname_;
  QString surname_;
  QString ticket_;
  bool busy_ = false;
};

}  // namespace morvik
