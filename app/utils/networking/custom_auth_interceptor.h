#pragma once
// Adds the credential and the client version to every request. The stored API token wins
// over a sign-in with the account service; a credential only goes to the API's own origin.

#include "account_service.h"
#include "http_interceptor.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace morvik::net {

struct AuthStageServices {
  // The stored API token ("auth_token"); an empty one counts as none. May throw.
  std::function<QCoro::Task<std::optional<QString>>()> storedToken;
  std::shared_ptr<const AccountService> accounts;
  // The API's base address; credentials go nowhere else.
  std::function<QUrl()> apiBase;
  // "app <version> <build> windows"
  std::function<QString()> clientVersion;
  // Pushes a named route onto the root navigator.
  std::function<void(const QString& route)> pushRoute;
};

class CustomAuthInterceptor : public HttpInterceptor {
 public:
  explicit CustomAuthInterceptor(AuthStageServices services);

  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;

 private:
  QCoro::Task<std::optional<QByteArray>> credentialFor();
  QCoro::Task<std::optional<QByteArray>> bearerToken(AccountUser& user);

  AuthStageServices services_;
  // Set once the start route was pushed for an expired sign-in; requests failing the same way
  // meanwhile push nothing more. Cleared when a credential is found again.
  bool expiredRoutePushed_ = false;
};

}  // namespace morvik::net
