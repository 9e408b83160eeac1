#pragma once
// Our client of the identity-toolkit REST protocol: password and Google-credential sign-in and
// the ID-token refresh. It has a client of its own, without cache or offline queue, and logs
// no bodies. Every failure reaches the caller as an AccountAuthException with its code.

#include "account_service.h"
#include "http_client.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace morvik::net {

// Paths are appended to the bases, so an emulator or the sample back-end can serve them.
struct IdentityServiceSettings {
  QUrl signInBase;  // "…/v1/": accounts:signInWithPassword, accounts:signInWithIdp
  QUrl tokenBase;   // "…/v1/": token
  QString apiKey;
};

// The settings the process's service reads whenever it sends; the start-up sets them.
void setIdentityServiceSettings(IdentityServiceSettings settings);
IdentityServiceSettings identityServiceSettings();

// The tokens of a sign-in or a refresh.
struct IdentityTokens {
  QString userId;
  QString email;
  QString idToken;
  QString refreshToken;
  qint64 expiresInSeconds = 0;
};

// The service's error text as our code: EMAIL_NOT_FOUND is "user-not-found", INVALID_PASSWORD
// "wrong-password", any other the text before its explanation, lower-cased with "-".
QString accountErrorCode(const QString& serviceMessage);

class IdentityToolkitClient {
 public:
  explicit IdentityToolkitClient(std::function<IdentityServiceSettings()> settings = identityServiceSettings,
                                 HttpTimeouts timeouts = {});

  QCoro::Task<IdentityTokens> signInWithPassword(QString email, QString password);
  QCoro::Task<IdentityTokens> signInWithGoogleCredential(QString idToken, QString accessToken);
  // A refresh the service refuses fails with "user-token-expired".
  QCoro::Task<IdentityTokens> refreshIdToken(QString refreshToken);

 private:
  QCoro::Task<Json> send(QUrl base, QString path, Json body);

  std::function<IdentityServiceSettings()> settings_;
  HttpClient http_;
};

}  // namespace morvik::net
