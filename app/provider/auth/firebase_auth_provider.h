#pragma once
// The sign-in state of the account service for the e-mail and Google paths. A learner signed in
// by ticket or QR handoff has no account user: that sign-in is the stored "auth_token".

#include "auth_provider_type.h"
#include "google_sign_in_client.h"
#include "identity_account_service.h"

#include <QObject>

#include <memory>
#include <stdexcept>

namespace morvik {

// A sign-in path this platform does not offer.
class UnimplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class FirebaseAuthProvider : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY changed)

 public:
  FirebaseAuthProvider(std::shared_ptr<net::IdentityAccountService> accounts,
                       std::shared_ptr<GoogleSignInClient> google, QObject* parent = nullptr);

  // The process's provider ("authProvider"), created on first use and never disposed.
  static FirebaseAuthProvider& instance();

  std::shared_ptr<net::IdentityAccountUser> currentUser() const { return accounts_->identityUser(); }
  // Only the account service's user; the stored API token is not looked at.
  bool isSignedIn() const { return currentUser() != nullptr; }

  // Notifies the watchers on success. Account-service failures keep their code.
  QCoro::Task<std::shared_ptr<net::IdentityAccountUser>> signInWithMail(QString email, QString password);
  QCoro::Task<bool> signInWithGoogle() { return signInWithType(AuthProviderType::google); }
  // False when the user cancelled; tells nobody (callers ask isSignedIn).
  QCoro::Task<bool> signInWithType(AuthProviderType type);
  // Google first (a failure there is only logged), then the account service.
  QCoro::Task<> signOut();

 signals:
  void changed();

 private:
  std::shared_ptr<net::IdentityAccountService> accounts_;
  std::shared_ptr<GoogleSignInClient> google_;
};

}  // namespace morvik
