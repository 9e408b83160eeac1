#pragma once
// The ticket sign-in: the code, the look-ahead lookup of every code the learner types, and
// "Weiter", which hands the found ticket to the confirmation page.

#include "ticket_sign_in_services.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>

namespace morvik {

// A lookup's outcome: the ticket's owner and the looked-up code.
struct TicketLookupResult {
  TicketOwner owner;
  QString ticket;
};

// The lookup of one code: finishes once, with a result, with nothing (empty code) or a failure.
class TicketLookupSlot : public QObject {
  Q_OBJECT
 public:
  bool done() const { return done_; }
  const std::optional<TicketLookupResult>& result() const { return result_; }
  std::exception_ptr failure() const { return failure_; }
  void finish(std::optional<TicketLookupResult> result, std::exception_ptr failure = nullptr);
  QCoro::Task<> finished();

 signals:
  void doneChanged();

 private:
  bool done_ = false;
  std::optional<TicketLookupResult> result_;
  std::exception_ptr failure_;
};

class LicenseSignInController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(bool publicLearning READ publicLearning CONSTANT)
  Q_PROPERTY(QString firstname READ firstname NOTIFY resultChanged)
  Q_PROPERTY(QString surname READ surname NOTIFY resultChanged)
  Q_PROPERTY(QString ticket READ ticket NOTIFY resultChanged)

 public:
  explicit LicenseSignInController(QObject* parent = nullptr);
  LicenseSignInController(TicketSignInServices& services, QObject* parent = nullptr);

  QString code() const { return code_; }
  // A new lookup for every change.
  void setCode(const QString& code);
  bool busy() const { return busy_; }
  bool publicLearning() const { return services_->publicLearning(); }
  QString firstname() const { return result_ ? result_->owner.firstname : QString(); }
  QString surname() const { return result_ ? result_->owner.surname : QString(); }
  QString ticket() const { return result_ ? result_->ticket : QString(); }

  // "Weiter": ignored while the last press is still running.
  Q_INVOKABLE void next();
  // After the first frame: the system's language, once per screen, unless one was chosen
  // before (a signed-out learner's stays).
  Q_INVOKABLE void applyPreferredLanguage();

  // Throws TicketCodeTooShort without asking when the code is not 19 characters long.
  static QCoro::Task<TicketLookupResult> fetchAuthTokenResult(TicketSignInServices* services, QString code);

 signals:
  void codeChanged();
  void busyChanged();
  void resultChanged();
  void codeTooShort();
  void ticketNotFound();
  // Anything else: the failure for the central error dialog.
  void failed(const QVariantMap& failure);
  // The ticket card grows into the confirmation page of the stored result.
  void confirmationRequested();

 private:
  void startLookup();
  void setBusy(bool busy);
  static QCoro::Task<> lookUp(std::shared_ptr<TicketLookupSlot> slot, TicketSignInServices* services, QString code);
  static QCoro::Task<> onNextPressed(QPointer<LicenseSignInController> self);
  void report(std::exception_ptr failure);

  TicketSignInServices* services_;
  QString code_;
  std::shared_ptr<TicketLookupSlot> slot_;
  std::optional<TicketLookupResult> result_;
  bool busy_ = false;
  bool languageApplied_ = false;
};

// The code is not 19 characters long.
class TicketCodeTooShort : public std::exception {
 public:
  const char* what() const noexcept override { return "the ticket code is not 19 characters long"; }
};

}  // namespace morvik
