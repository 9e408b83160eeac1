/*
 * Signs users in through the identity toolkit and keeps their ID tokens fresh. A sign-in passes
 * its tokens to adopt, which stores the user and then makes it current; restore does the same from
 * the stored record at start. getIdToken answers from memory or joins a single refresh, which also
 * stores a changed refresh token or ends a revoked sign-in. The service and its users share one
 * Services object, whose current user decides whether a refresh may still touch the store.
 */
#include "identity_account_service.h"

#include "net_logging.h"
#include "preference_keys.h"

#include <QCoroSignal>

#include <nlohmann/json.hpp>

namespace morvik::net {

namespace {

// A token this close to its end is refreshed before it goes out.
constexpr qint64 kExpiryMarginSeconds = 60;

}  // namespace

// The keys are the stored format: fromJsonText reads the same four, so renaming one makes existing
// records lose that field.
QByteArray StoredAccountUser::toJsonText() const {
  const Json json = {{"id", userId.toStdString()},
                     {"email", email.toStdString()},
                     {"provider", providerId.toStdString()},
                     {"refresh_token", refreshToken.toStdString()}};
  return QByteArray::fromStdString(json.dump());
}

std::optional<StoredAccountUser> StoredAccountUser::fromJsonText(const QString& text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // ends at the next check.
  const Json json = Json::parse(text.toStdString(), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto field = [&json](const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
  };
  StoredAccountUser user{field("id"), field("email"), field("provider"), field("refresh_token")};
  // A missing or non-string field reads as empty. {"id":"u1","refresh_token":"r"} is accepted
  // without e-mail and provider, but a numeric id rejects the record.
  if (user.userId.isEmpty() || user.refreshToken.isEmpty()) return std::nullopt;
  return user;
}

QCoro::Task<std::optional<StoredAccountUser>> PreferenceAccountUserStore::load() {
  const std::optional<QString> text = co_await storage::Preferences::accountUser().value();
  if (!text) co_return std::nullopt;
  co_return StoredAccountUser::fromJsonText(*text);
}

QCoro::Task<> PreferenceAccountUserStore::save(StoredAccountUser user) {
  co_await storage::Preferences::accountUser().set(QString::fromUtf8(user.toJsonText()));
}

QCoro::Task<> PreferenceAccountUserStore::remove() { co_await storage::Preferences::accountUser().remove(); }

void PendingIdToken::finish(std::optional<QString> token, std::exception_ptr failure) {
  // The outcome is complete before the signal goes out, because waiters read it as soon as they
  // resume.
  done_ = true;
  token_ = std::move(token);
  failure_ = std::move(failure);
  emit finished();
}

QCoro::Task<std::optional<QString>> PendingIdToken::result() {
  // The signal is not repeated for latecomers: waiting after finish has run would never end.
  if (!done_) co_await qCoro(this, &PendingIdToken::finished);
  if (failure_) std::rethrow_exception(failure_);
  std::optional<QString> token = token_;  // a copy: every waiter reads it
  co_return token;
}

// Coroutines hold this by shared pointer while they wait, so they can complete even if the service
// is destroyed meanwhile.
struct IdentityAccountUser::Services {
  std::shared_ptr<IdentityToolkitClient> client;
  std::shared_ptr<AccountUserStore> store;
  std::function<QDateTime()> now;
  std::shared_ptr<IdentityAccountUser> current;
};

// The user has its own hold on the client and the clock, so it can refresh without the service;
// only storing needs services_.
IdentityAccountUser::IdentityAccountUser(StoredAccountUser stored, const std::shared_ptr<Services>& services)
    : stored_(std::move(stored)), client_(services->client), now_(services->now), services_(services) {}

void IdentityAccountUser::take(const IdentityTokens& tokens) {
  idToken_ = tokens.idToken;
  expiresAt_ = now_().addSecs(tokens.expiresInSeconds);
  // An answer without a refresh token keeps the one in use.
  if (!tokens.refreshToken.isEmpty()) stored_.refreshToken = tokens.refreshToken;
}

QCoro::Task<std::optional<QString>> IdentityAccountUser::getIdToken(bool forceRefresh) {
  // With a token taken at 12:00:00 for 3600 seconds, a call at 12:58:59 reuses it (61 seconds
  // left), and one at 12:59:00 refreshes, as 60 is not more than the margin.
  if (!forceRefresh && !idToken_.isEmpty() && now_().secsTo(expiresAt_) > kExpiryMarginSeconds) {
    QString token = idToken_;  // a copy, the user keeps its own
    co_return token;
  }
  // A forced call also joins a refresh already running. The local pointer keeps the waiting object
  // alive after refresh clears pending_.
  std::shared_ptr<PendingIdToken> pending = pending_;
  if (!pending) {
    pending = std::make_shared<PendingIdToken>();
    // Set before the refresh starts: a QCoro task runs at once and may clear pending_ before
    // returning. Setting it afterwards could leave a finished refresh there, and later callers
    // would get its old outcome.
    pending_ = pending;
    refresh(shared_from_this(), pending);  // runs on by itself; everyone waits for its outcome below
  }
  co_return co_await pending->result();
}

QCoro::Task<> IdentityAccountUser::refresh(std::shared_ptr<IdentityAccountUser> user,
                                           std::shared_ptr<PendingIdToken> pending) {
  // Kept for the comparison below, since take may overwrite the stored one.
  const QString previousRefreshToken = user->stored_.refreshToken;
  std::exception_ptr failure;
  bool revoked = false;
  try {
    user->take(co_await user->client_->refreshIdToken(previousRefreshToken));
  } catch (const AccountAuthException& error) {
    failure = std::current_exception();
    // Only this code ends the sign-in; after other failures the user stays current and a later
    // call may try again.
    revoked = error.code() == u"user-token-expired";
  } catch (...) {
    failure = std::current_exception();
  }
  // Cleared before the store is awaited, so a call arriving from here on that needs a refresh
  // starts a new one.
  user->pending_.reset();
  const std::shared_ptr<Services> services = user->services_.lock();
  // During the wait the user may have signed out or been replaced; saving or removing then would
  // disturb the record of whoever is current now.
  const bool current = services && services->current == user;
  try {
    if (revoked && current) {
      // The service has revoked the sign-in: nobody is signed in any more, here or at the next start.
      services->current.reset();
      co_await services->store->remove();
    } else if (!failure && current && user->stored_.refreshToken != previousRefreshToken) {
      // Written only when the refresh token changed, because the ID token is not part of the
      // record.
      co_await services->store->save(user->stored_);
    }
  } catch (const std::exception& storeError) {
    // A store failure is only logged: the waiters still get the refresh's own outcome.
    qCWarning(lcNet) << "the account user could not be stored:" << storeError.what();
  }
  // Nobody awaits this coroutine, so callers learn the outcome only here, once the store work is
  // over.
  pending->finish(failure ? std::nullopt : std::optional<QString>(user->idToken_), failure);
}

IdentityAccountService::IdentityAccountService(std::shared_ptr<IdentityToolkitClient> client,
                                               std::shared_ptr<AccountUserStore> store,
                                               std::function<QDateTime()> now)
    : services_(std::make_shared<IdentityAccountUser::Services>(
          IdentityAccountUser::Services{std::move(client), std::move(store), std::move(now), nullptr})) {}

IdentityAccountService::~IdentityAccountService() = default;

const std::shared_ptr<IdentityAccountService>& IdentityAccountService::instance() {
  static const auto service = std::make_shared<IdentityAccountService>(std::make_shared<IdentityToolkitClient>(),
                                                                       std::make_shared<PreferenceAccountUserStore>());
  return service;
}

// Null while nobody is signed in.
std::shared_ptr<AccountUser> IdentityAccountService::currentUser() const { return services_->current; }

std::shared_ptr<IdentityAccountUser> IdentityAccountService::identityUser() const { return services_->current; }

QCoro::Task<std::shared_ptr<IdentityAccountUser>> IdentityAccountService::signInWithPassword(QString email,
                                                                                            QString password) {
  IdentityTokens tokens = co_await services_->client->signInWithPassword(email, password);
  co_return co_await adopt(std::move(tokens), u"password"_qs);
}

QCoro::Task<std::shared_ptr<IdentityAccountUser>> IdentityAccountService::signInWithGoogleCredential(
    QString idToken, QString accessToken) {
  IdentityTokens tokens = co_await services_->client->signInWithGoogleCredential(idToken, accessToken);
  co_return co_await adopt(std::move(tokens), u"google.com"_qs);
}

QCoro::Task<std::shared_ptr<IdentityAccountUser>> IdentityAccountService::adopt(IdentityTokens tokens,
                                                                               QString providerId) {
  const std::shared_ptr<IdentityAccountUser::Services> services = services_;
  // Plain new, because the constructor is private and out of reach for make_shared.
  std::shared_ptr<IdentityAccountUser> user(new IdentityAccountUser(
      StoredAccountUser{tokens.userId, tokens.email, providerId, tokens.refreshToken}, services));
  user->take(tokens);
  // Saved before it becomes current: if saving throws, the previous user stays in place.
  co_await services->store->save(user->stored_);
  services->current = user;
  co_return user;
}

QCoro::Task<> IdentityAccountService::signOut() {
  const std::shared_ptr<IdentityAccountUser::Services> services = services_;
  // Cleared before the wait, so a refresh of the old user that completes from now on finds it no
  // longer current and does not store it again.
  services->current.reset();
  co_await services->store->remove();
}

QCoro::Task<> IdentityAccountService::restore() {
  const std::shared_ptr<IdentityAccountUser::Services> services = services_;
  std::optional<StoredAccountUser> stored = co_await services->store->load();
  // Checked after loading: a sign-in that completed meanwhile takes precedence over the stored
  // user.
  if (!stored || services->current) co_return;
  services->current.reset(new IdentityAccountUser(std::move(*stored), services));
}

}  // namespace morvik::net

#include "moc_identity_account_service.cpp"
