/*
 * Joins two services: the Google client obtains tokens from the user, and the account service
 * turns them, or an e-mail and password, into a signed-in user. Whether someone is signed in is
 * asked of the account service, with no copy kept here. Only the e-mail path emits changed; after
 * the other calls the caller has to ask.
 */
#include "firebase_auth_provider.h"

#include "browser_google_sign_in.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcAuth, "morvik.auth", QtInfoMsg)

}  // namespace

FirebaseAuthProvider::FirebaseAuthProvider(std::shared_ptr<net::IdentityAccountService> accounts,
                                           std::shared_ptr<GoogleSignInClient> google, QObject* parent)
    : QObject(parent), accounts_(std::move(accounts)), google_(std::move(google)) {}

FirebaseAuthProvider& FirebaseAuthProvider::instance() {
  static auto* provider = new FirebaseAuthProvider(net::IdentityAccountService::instance(),
                                                   std::make_shared<BrowserGoogleSignIn>());
  return *provider;
}

QCoro::Task<std::shared_ptr<net::IdentityAccountUser>> FirebaseAuthProvider::signInWithMail(QString email,
                                                                                          QString password) {
  try {
    auto user = co_await accounts_->signInWithPassword(email, password);
    // Directly connected watchers run here, before the caller gets the user.
    emit changed();
    co_return user;
  } catch (const net::AccountAuthException& error) {
    qCDebug(lcAuth) << "e-mail sign-in failed:" << error.code();
    throw;
  }
}

QCoro::Task<bool> FirebaseAuthProvider::signInWithType(AuthProviderType type) {
  // Inside a coroutine these exceptions reach the caller when it awaits the task, not at the call
  // itself.
  if (type == AuthProviderType::apple) throw UnimplementedError("Login with Apple ID on windows is not yet supported.");
  if (type != AuthProviderType::google) throw UnimplementedError("Unknown authentication provider!");
  // The frame's own reference keeps the client alive while the coroutine is suspended in it.
  const std::shared_ptr<GoogleSignInClient> google = google_;
  try {
    const std::optional<GoogleAccountTokens> account = co_await google->signIn();
    if (!account) co_return false;
    const auto user = co_await accounts_->signInWithGoogleCredential(account->idToken, account->accessToken);
    // False is kept for a cancelled sign-in, so a missing user becomes a failure; the handler
    // below logs it and passes it on.
    if (!user) throw net::AccountAuthException(u"user-not-present"_qs, "the account service gave no user");
    co_return true;
  } catch (const net::AccountAuthException& error) {
    qCDebug(lcAuth) << "Google sign-in failed:" << error.code() << error.what();
    throw;
  }
}

QCoro::Task<> FirebaseAuthProvider::signOut() {
  const std::shared_ptr<GoogleSignInClient> google = google_;
  try {
    if (google->isSignedIn()) co_await google->signOut();
  } catch (const std::exception& error) {
    qCDebug(lcAuth) << "Google sign-out failed:" << error.what();
  }
  // Outside the try block, so it runs even after Google's sign-out failed, and its own failure
  // reaches the caller.
  co_await accounts_->signOut();
}

}  // namespace morvik

#include "moc_firebase_auth_provider.cpp"
