#pragma once
// The account service the authentication stage asks for the signed-in user and its ID token.
// The real one speaks the sign-in provider's REST protocol; until someone signs in, nobody is.

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace morvik::net {

// A failure the sign-in provider reported, with its error code (e.g. "user-token-expired").
class AccountAuthException : public std::runtime_error {
 public:
  AccountAuthException(QString code, const std::string& message);
  // No temporary text: GCC's coroutines choke on a literal turned into one.
  AccountAuthException(QString code, const char* message);
  const QString& code() const { return code_; }

 private:
  QString code_;
};

class AccountUser {
 public:
  virtual ~AccountUser() = default;
  // The current ID token, refreshed by the provider when it has run out (unless forced, a
  // still-valid token is reused). Nothing when the provider gives none.
  virtual QCoro::Task<std::optional<QString>> getIdToken(bool forceRefresh = false) = 0;
};

class AccountService {
 public:
  virtual ~AccountService() = default;
  // The signed-in user, or null when nobody is signed in.
  virtual std::shared_ptr<AccountUser> currentUser() const = 0;
};

// The account service of a process in which nobody can sign in to the provider.
class NoUserAccountService : public AccountService {
 public:
  std::shared_ptr<AccountUser> currentUser() const override { return nullptr; }
};

}  // namespace morvik::net
