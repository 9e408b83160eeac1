#pragma once
// The desktop's Google sign-in: each sign-in is one round trip in the system browser. A new
// sign-in cancels the one still waiting; one without an answer for five minutes ends with nothing.

#include "google_sign_in_attempt.h"
#include "google_sign_in_client.h"
#include "google_sign_in_settings.h"
#include "url_launcher.h"

#include <chrono>
#include <functional>
#include <memory>

namespace morvik {

class BrowserGoogleSignIn final : public GoogleSignInClient {
 public:
  static constexpr std::chrono::milliseconds kAnswerTimeout = std::chrono::minutes(5);

  // The settings and the launcher are read when a sign-in begins.
  explicit BrowserGoogleSignIn(std::function<GoogleSignInSettings()> settings = googleSignInSettings,
                               std::function<UrlLauncher&()> launcher = urlLauncher,
                               std::chrono::milliseconds timeout = kAnswerTimeout);

  // Fails with "google-not-configured" without the client settings.
  QCoro::Task<std::optional<GoogleAccountTokens>> signIn() override;
  bool isSignedIn() const override { return signedIn_; }
  // Only forgets the sign-in here; the account's grant stays with Google.
  QCoro::Task<> signOut() override;

 private:
  std::function<GoogleSignInSettings()> settings_;
  std::function<UrlLauncher&()> launcher_;
  std::chrono::milliseconds timeout_;
  std::shared_ptr<GoogleSignInAttempt> pending_;
  bool signedIn_ = false;
};

}  // namespace morvik
