/*
 * Runs Google sign-ins in the browser, with at most one left waiting. Each signIn call owns its
 * attempt and waits for that attempt's finished signal, while pending_ lets a later call cancel
 * it.
 */
#include "browser_google_sign_in.h"

#include "account_service.h"

#include <QCoroSignal>

namespace morvik {

BrowserGoogleSignIn::BrowserGoogleSignIn(std::function<GoogleSignInSettings()> settings,
                                         std::function<UrlLauncher&()> launcher, std::chrono::milliseconds timeout)
    : settings_(std::move(settings)), launcher_(std::move(launcher)), timeout_(timeout) {}

QCoro::Task<std::optional<GoogleAccountTokens>> BrowserGoogleSignIn::signIn() {
  const GoogleSignInSettings settings = settings_();
  if (!settings.isComplete())
    throw net::AccountAuthException(u"google-not-configured"_qs, "Google sign-in has no client settings");
  // The earlier call then resumes with no tokens.
  if (pending_) pending_->cancel();
  // Dropped later: the last owner may let go while the flow is still inside its own signal.
  const std::shared_ptr<GoogleSignInAttempt> attempt(new GoogleSignInAttempt(settings, timeout_),
                                                     [](GoogleSignInAttempt* ended) { ended->deleteLater(); });
  pending_ = attempt;
  attempt->start(launcher_());
  // start may already have ended the attempt, for example when no browser opens; then there is
  // nothing to wait for.
  if (!attempt->isDone()) co_await qCoro(attempt.get(), &GoogleSignInAttempt::finished);
  // A newer sign-in may have replaced pending_ during the wait, and its entry must stay.
  if (pending_ == attempt) pending_.reset();
  std::optional<GoogleAccountTokens> tokens = attempt->result();
  if (tokens) signedIn_ = true;
  co_return tokens;
}

QCoro::Task<> BrowserGoogleSignIn::signOut() {
  signedIn_ = false;
  co_return;
}

}  // namespace morvik
