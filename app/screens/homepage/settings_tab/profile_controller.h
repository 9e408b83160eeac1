#pragma once
// The user page: the name as stored, the ticket card's rows, and the account deletion (the
// typed word, then DELETE "user", then the sign-out once the server has confirmed).

#include "provider/api/api_provider.h"
#include "widgets/nuvra/action_controller.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ProfileController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY changed)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString avatarName READ avatarName NOTIFY changed)
  Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
  // The ticket card: the engine's exam models' abbreviations, and the school's own name.
  Q_PROPERTY(QString modules READ modules NOTIFY changed)
  Q_PROPERTY(QString schoolName READ schoolName NOTIFY changed)
  // The word the deletion dialog asks for, in the current language.
  Q_PROPERTY(QString confirmationWord READ confirmationWord NOTIFY changed)
  Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)

 public:
  explicit ProfileController(QObject* parent = nullptr);
  explicit ProfileController(ApiProvider& store, QObject* parent = nullptr);

  bool hasLearner() const { return store_.student().has_value(); }
  QString name() const;
  QString avatarName() const;
  QUrl picture() const;
  QString modules() const;
  QString schoolName() const;
  QString confirmationWord() const;
  bool deleting() const { return deleting_; }

  Q_INVOKABLE bool matches(const QString& typed) const;
  // "Weiter" in the banner dialog; ignored while a deletion runs.
  Q_INVOKABLE void deleteAccount();

 signals:
  void changed();
  void deletingChanged();
  // The server refused or was not reached: the banner dialog closes, failed() carries the error.
  void deletionFailed();
  // The server deleted the account; the sign-out follows (the dialogs are the view's to close).
  void deleted();

 private:
  static QCoro::Task<> runDeletion(QPointer<ProfileController> self, ApiProvider* store);
  void setDeleting(bool deleting);

  ApiProvider& store_;
  bool deleting_ = false;
};

}  // namespace morvik
