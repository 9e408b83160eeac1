#pragma once
// The account service of the process: who is signed in with the identity toolkit, kept across
// restarts as a credential (id, e-mail, provider and refresh token; never the ID token).

#include "account_service.h"
#include "identity_toolkit_client.h"
#include "offline_clock.h"

#include <QDateTime>
#include <QObject>

#include <exception>
#include <functional>
#include <memory>

namespace morvik::net {

// What survives a restart of a signed-in user.
struct StoredAccountUser {
  QString userId;
  QString email;
  QString providerId;  // "password" or "google.com"
  QString refreshToken;

  QByteArray toJsonText() const;
  // Nothing for a text that is not such a record.
  static std::optional<StoredAccountUser> fromJsonText(const QString& text);
};

// Where the signed-in user is kept between runs.
class AccountUserStore {
 public:
  virtual ~AccountUserStore() = default;
  virtual QCoro::Task<std::optional<StoredAccountUser>> load() = 0;
  virtual QCoro::Task<> save(StoredAccountUser user) = 0;
  virtual QCoro::Task<> remove() = 0;
};

// The credential preference "account_user".
class PreferenceAccountUserStore final : public AccountUserStore {
 public:
  QCoro::Task<std::optional<StoredAccountUser>> load() override;
  QCoro::Task<> save(StoredAccountUser user) override;
  QCoro::Task<> remove() override;
};

// Waiters of one refresh in flight; everyone gets its outcome.
class PendingIdToken : public QObject {
  Q_OBJECT
 public:
  void finish(std::optional<QString> token, std::exception_ptr failure);
  QCoro::Task<std::optional<QString>> result();

 signals:
  void finished();

 private:
  bool done_ = false;
  std::optional<QString> token_;
  std::exception_ptr failure_;
};

class IdentityAccountService;

class IdentityAccountUser final : public AccountUser, public std::enable_shared_from_this<IdentityAccountUser> {
 public:
  const QString& uid() const { return stored_.userId; }
  const QString& email() const { return stored_.email; }
  const QString& providerId() const { return stored_.providerId; }

  // A token valid for at least another minute is reused; otherwise one refresh runs, shared
  // by every caller that asks meanwhile.
  QCoro::Task<std::optional<QString>> getIdToken(bool forceRefresh = false) override;

 private:
  friend class IdentityAccountService;
  struct Services;
  IdentityAccountUser(StoredAccountUser stored, const std::shared_ptr<Services>& services);
  static QCoro::Task<> refresh(std::shared_ptr<IdentityAccountUser> user, std::shared_ptr<PendingIdToken> pending);
  void take(const IdentityTokens& tokens);

  StoredAccountUser stored_;
  std::shared_ptr<IdentityToolkitClient> client_;
  std::function<QDateTime()> now_;
  // The service's state, which holds its current user: not owned, or neither would go.
  std::weak_ptr<Services> services_;
  QString idToken_;
  QDateTime expiresAt_;
  std::shared_ptr<PendingIdToken> pending_;
};

class IdentityAccountService final : public AccountService {
 public:
  IdentityAccountService(std::shared_ptr<IdentityToolkitClient> client, std::shared_ptr<AccountUserStore> store,
                         std::function<QDateTime()> now = &systemNow);
  ~IdentityAccountService() override;

  // The process's service, created on first use; its client reads the settings when it sends.
  static const std::shared_ptr<IdentityAccountService>& instance();

  std::shared_ptr<AccountUser> currentUser() const override;
  std::shared_ptr<IdentityAccountUser> identityUser() const;

  // On success the user is current and stored; a failure leaves the current user as it was.
  QCoro::Task<std::shared_ptr<IdentityAccountUser>> signInWithPassword(QString email, QString password);
  QCoro::Task<std::shared_ptr<IdentityAccountUser>> signInWithGoogleCredential(QString idToken, QString accessToken);
  // Local only: nobody is current and the stored user is removed.
  QCoro::Task<> signOut();
  // The stored user becomes current, without asking the service; its first token is refreshed.
  QCoro::Task<> restore();

 private:
  QCoro::Task<std::shared_ptr<IdentityAccountUser>> adopt(IdentityTokens tokens, QString providerId);

  std::shared_ptr<IdentityAccountUser::Services> services_;
};

}  // namespace morvik::net
