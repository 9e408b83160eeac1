// The process's own client, wired to the preference store and the configured endpoint.

#include "http_client_setup.h"
#include "api_endpoint.h"
#include "fake_account_service.h"
#include "fake_backend.h"
#include "memory_preference_backend.h"
#include "offline_services.h"
#include "preference_keys.h"
#include "run_task.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::test;

namespace {

class Croatian : public net::LanguageSource {
 public:
  QString languageCode() const override { return u"hr"_qs; }
};

// Works on state shared by the whole process: the client, its setup, the endpoint and the
// preference store. It needs an endpoint that has not been set yet, so it cannot follow a test in
// the same process that sets one.
TEST(ProcessHttpClient, CarriesTheStoredTokenOnlyOnceTheEndpointIsKnown) {
  FakeBackend backend;
  ASSERT_NE(backend.start(), 0);
  backend.addJsonRoute("GET", "/user", 200, "{}");
  storage::installPreferenceStore(
      std::make_unique<storage::PreferenceStore>(std::make_shared<storage::MemoryPreferenceBackend>()));
  // Stored before the first request, so the header missing there is due to the unknown endpoint
  // and not to a missing token.
  runTask(storage::Preferences::authToken().set(u"tok"_qs));
  const QUrl user = backend.baseUrl().resolved(QUrl("user"));
  // The localisation is not initialised in this test.
  net::processHttpClientSetup().language = std::make_shared<Croatian>();

  EXPECT_THROW(net::apiEndpoint(), net::NotInitializedError);
  // With no endpoint to compare the target with, the request still goes out, but without the
  // token.
  runTask(net::httpClient().get(user));
  EXPECT_FALSE(backend.requests().back().hasHeader("Authorization"));

  net::setApiEndpoint(backend.baseUrl().toString());
  runTask(net::registerHttpInterceptors());
  // The same URL and the same stored token as before; the endpoint and the registration are what
  // changed.
  runTask(net::httpClient().get(user));

  const RecordedRequest& seen = backend.requests().back();
  EXPECT_EQ(seen.header("Authorization"), "AuthToken tok");
  EXPECT_EQ(seen.header("accept-language"), "hr");
  // Just the two ends are compared, which leaves the version between them open.
  EXPECT_TRUE(seen.header("X-Client-Version").startsWith("app "));
  EXPECT_TRUE(seen.header("X-Client-Version").endsWith(" windows"));
  storage::installPreferenceStore(nullptr);
}

}  // namespace

namespace {

// The client is built before the account service and the route callback are put in place, so its
// stages must look both up in the setup when a request runs. Copies taken while building would
// miss them.
TEST(ProcessHttpClient, ExpiredSignInPushesTheStartRouteOnceThroughServicesSetAfterTheFirstUse) {
  FakeBackend backend;
  ASSERT_NE(backend.start(), 0);
  backend.addJsonRoute("GET", "/user", 200, "{}");
  // The new store holds no token, so the credential has to be asked of the account service.
  storage::installPreferenceStore(
      std::make_unique<storage::PreferenceStore>(std::make_shared<storage::MemoryPreferenceBackend>()));
  net::processHttpClientSetup().language = std::make_shared<Croatian>();
  net::setApiEndpoint(backend.baseUrl().toString());
  net::HttpClient& client = net::httpClient();  // built during start-up, before the services below

  // What the entry routine and the sign-in install later.
  auto accounts = std::make_shared<FakeAccountService>();
  // An account without a token, whose token request fails with the expiry error.
  accounts->signIn(std::nullopt).failure =
      std::make_exception_ptr(net::AccountAuthException(u"user-token-expired"_qs, "expired"));
  net::processHttpClientSetup().auth.accounts = accounts;
  QStringList pushed;
  net::processHttpClientSetup().auth.pushRoute = [&pushed](const QString& route) { pushed << route; };

  const QUrl user = backend.baseUrl().resolved(QUrl("user"));
  // Both tasks start on being called, so the requests overlap before either is awaited.
  auto first = client.get(user);
  auto second = client.get(user);
  runTask(std::move(first));
  runTask(std::move(second));
  // Two token requests but one push: each request met the expiry, and the second did not push the
  // route again.
  EXPECT_EQ(pushed, QStringList{u"NavigationRoute.fetcher"_qs});
  EXPECT_EQ(accounts->user->tokenRequests, 2);
  // The fingerprint comes from the same stage: it asks the same account service.
  runTask(net::currentAccountFingerprint());
  EXPECT_EQ(accounts->user->tokenRequests, 3);

  // The callback refers to the local list pushed, so it has to be replaced before the test
  // returns. The account service is put back too, as the setup lives on.
  net::processHttpClientSetup().auth.pushRoute = [](const QString&) {};
  net::processHttpClientSetup().auth.accounts = std::make_shared<net::NoUserAccountService>();
  storage::installPreferenceStore(nullptr);
}

}  // namespace
