#pragma once
// The interactive Google sign-in. The desktop one runs in the system browser; tests use fakes.

#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik {

struct GoogleAccountTokens {
  QString idToken;
  QString accessToken;
};

class GoogleSignInClient {
 public:
  virtual ~GoogleSignInClient() = default;
  // The account's tokens; nothing when the user cancelled. Fails with an AccountAuthException
  // ("google-not-configured", …) when the flow cannot run.
  virtual QCoro::Task<std::optional<GoogleAccountTokens>> signIn() = 0;
  virtual bool isSignedIn() const = 0;
  virtual QCoro::Task<> signOut() = 0;
};

}  // namespace morvik
