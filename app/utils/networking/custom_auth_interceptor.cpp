/*
 * Prepares the headers of a request and picks its credential in a fixed order. The stored token is
 * tried first, then the ID token of the signed-in user; with neither, the request goes on without
 * a credential. An expired sign-in also pushes the start route, once until a credential turns up
 * again.
 */
#include "custom_auth_interceptor.h"

#include "credential_origin.h"
#include "net_logging.h"

namespace morvik::net {

namespace {

const QString startRoute = QStringLiteral("NavigationRoute.fetcher");

}  // namespace

CustomAuthInterceptor::CustomAuthInterceptor(AuthStageServices services) : services_(std::move(services)) {}

QCoro::Task<std::optional<HttpResponse>> CustomAuthInterceptor::onRequest(HttpRequest& request) {
  request.headers.set("content-type", "application/json");
  // Removed before the origin is checked, so a request to another origin, or one for which no
  // credential is found, does not keep an earlier value.
  request.headers.remove("authorization");
  if (mayCarryCredentials(request.url, services_.apiBase())) {
    if (const std::optional<QByteArray> credential = co_await credentialFor()) {
      request.headers.set("Authorization", *credential);
    }
  }
  request.headers.set("X-Client-Version", services_.clientVersion().toUtf8());
  co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> CustomAuthInterceptor::credentialFor() {
  const std::optional<QString> stored = co_await services_.storedToken();
  if (stored && !stored->isEmpty()) {
    expiredRoutePushed_ = false;
    co_return "AuthToken " + stored->toUtf8();
  }
  // The shared pointer stays in this coroutine's frame, which keeps the user alive while
  // bearerToken() works on a reference to it.
  const std::shared_ptr<AccountUser> user = services_.accounts->currentUser();
  if (!user) co_return std::nullopt;
  co_return co_await bearerToken(*user);
}

QCoro::Task<std::optional<QByteArray>> CustomAuthInterceptor::bearerToken(AccountUser& user) {
  std::optional<QString> token;
  try {
    token = co_await user.getIdToken(false);
  } catch (const AccountAuthException& error) {
    // Any other failure of the provider is not ours to judge: the request goes out without it.
    if (error.code().contains(u"user-token-expired")) {
      if (!expiredRoutePushed_) {
        expiredRoutePushed_ = true;
        services_.pushRoute(startRoute);
      }
    } else {
      qCDebug(lcNet) << "ID token not available:" << error.code();
    }
    co_return std::nullopt;
  }
  if (!token || token->isEmpty()) co_return std::nullopt;
  expiredRoutePushed_ = false;
  co_return "Bearer " + token->toUtf8();
}

}  // namespace morvik::net
