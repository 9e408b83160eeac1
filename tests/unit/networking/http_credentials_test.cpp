// Where credentials may go, and what happens when none can be had.

#include "credential_origin.h"
#include "http_client_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// One row: the URL requested, the configured API base, and whether credentials may go along.
struct OriginCase {
  const char* target;
  const char* apiBase;
  bool allowed;
};

class CredentialOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(CredentialOriginTest, OnlyTheApisOwnOriginOverSafeTransport) {
  const OriginCase& row = GetParam();
  EXPECT_EQ(net::mayCarryCredentials(QUrl(row.target), QUrl(row.apiBase)), row.allowed) << row.target;
}

// Scheme, host and port must all match: 443 counts as the https default, the host ignores case,
// and 8443 or 8081 is another origin. Over plain http even an identical origin is refused unless
// it is loopback. An empty base allows nothing.
INSTANTIATE_TEST_SUITE_P(
    Origins, CredentialOriginTest,
    ::testing::Values(OriginCase{"https://api.example.test/v2/student", "https://api.example.test/", true},
                      OriginCase{"https://api.example.test:443/user", "https://API.example.test/", true},
                      OriginCase{"https://api.example.test:8443/user", "https://api.example.test/", false},
                      OriginCase{"https://cdn.example.test/doc.pdf", "https://api.example.test/", false},
                      OriginCase{"http://api.example.test/user", "https://api.example.test/", false},
                      OriginCase{"http://api.example.test/user", "http://api.example.test/", false},
                      OriginCase{"http://127.0.0.1:8080/user", "http://127.0.0.1:8080/", true},
                      OriginCase{"http://localhost:8080/user", "http://localhost:8080/", true},
                      OriginCase{"http://[::1]:8080/user", "http://[::1]:8080/", true},
                      OriginCase{"http://127.0.0.1:8081/user", "http://127.0.0.1:8080/", false},
                      OriginCase{"https://api.example.test/user", "", false}));

TEST_F(HttpClientTest, OtherOriginGetsNoCredentialButTheOtherHeaders) {
  // A second backend on a port of its own, and so another origin although the host is the same.
  FakeBackend documents;
  ASSERT_NE(documents.start(), 0);
  documents.addRoute("GET", "/doc.pdf", ScriptedResponse{200, {}, "%PDF"});
  storedToken = u"ticket-1"_qs;
  net::RequestOptions options;
  // Set by the caller, not by the stage: it must be removed as well, not just left without the
  // stored token.
  options.headers.set("Authorization", "AuthToken smuggled");

  runTask(client->get(documents.baseUrl().resolved(QUrl("doc.pdf")), net::Json::object(), options));

  const RecordedRequest& seen = documents.requests().back();
  EXPECT_FALSE(seen.hasHeader("Authorization"));
  EXPECT_EQ(seen.header("X-Client-Version"), "app 1.2.3 45 windows");
}

TEST_F(HttpClientTest, RedirectKeepsNoCredentialOnTheWayOut) {
  FakeBackend elsewhere;
  ASSERT_NE(elsewhere.start(), 0);
  elsewhere.addRoute("GET", "/file", ScriptedResponse{200, {}, "moved content"});
  // Absolute, so the redirect leaves the API's origin; the "/user" below is relative and stays
  // within it.
  const QByteArray target = elsewhere.baseUrl().resolved(QUrl("file")).toEncoded();
  backend.addRoute("GET", "/file", ScriptedResponse{302, {{"Location", target}}, {}});
  backend.addRoute("GET", "/old", ScriptedResponse{301, {{"Location", "/user"}}, {}});
  backend.addJsonRoute("GET", "/user", 200, R"({"ok":true})");

  // Without a credential a redirect elsewhere is followed.
  EXPECT_EQ(runTask(client->get(url("file"))).data, "moved content");

  // With one it is refused, so the credential never reaches the other host.
  storedToken = u"ticket-1"_qs;
  // The redirect followed above left a request on record there, which would spoil the emptiness
  // check.
  elsewhere.clearRequests();
  // The first hop goes to the API and carries the token; the failure comes from not following the
  // 302.
  EXPECT_EQ(failureOf(client->get(url("file"))).kind(), net::RequestFailureKind::unknown);
  EXPECT_TRUE(elsewhere.requests().isEmpty());

  // Within the API's origin it is followed.
  EXPECT_EQ(runTask(client->get(url("old"))).data, R"({"ok":true})");
}

TEST_F(HttpClientTest, ExpiredSignInPushesTheStartRouteOnceForParallelRequests) {
  FakeAccountUser& user = accounts->signIn(std::nullopt);
  // The code has an "auth/" prefix here and none in the test of the process's client; both count
  // as an expired sign-in.
  user.failure = std::make_exception_ptr(net::AccountAuthException(u"auth/user-token-expired"_qs, "expired"));
  backend.addJsonRoute("GET", "/v2/student", 401, "{}");

  // Counts how many of three parallel requests fail with 401. The true results add up as 1 each,
  // so 3 means that every caller got the server's own answer and not a sign-in error.
  auto all = [this]() -> QCoro::Task<int> {
    int failures = 0;
    auto one = [this]() -> QCoro::Task<bool> {
      try {
        co_await client->get(url("v2/student"));
      } catch (const net::RequestException& failure) {
        co_return failure.statusCode() == 401;
      }
      co_return false;
    };
    // Each call starts its request at once, so the three are under way together; the awaits below
    // only collect the results. The lambda one stays in this coroutine's frame until they are
    // done.
    auto first = one();
    auto second = one();
    auto third = one();
    failures += co_await first;
    failures += co_await second;
    failures += co_await third;
    co_return failures;
  };

  EXPECT_EQ(runTask(all()), 3);
  EXPECT_EQ(pushedRoutes, QStringList{u"NavigationRoute.fetcher"_qs});
  // An expired sign-in does not stop a request: it is sent without the header.
  for (const RecordedRequest& seen : backend.requests()) EXPECT_FALSE(seen.hasHeader("Authorization"));

  // After a credential was found again, a later expiry pushes again.
  storedToken = u"ticket-1"_qs;
  backend.addJsonRoute("GET", "/user", 200, "{}");
  // Finding a credential makes the push available again. With the token then gone, the next
  // request meets the expiry once more and brings the pushes from 1 to 2.
  runTask(client->get(url("user")));
  storedToken.reset();
  EXPECT_THROW(runTask(client->get(url("v2/student"))), net::RequestException);
  EXPECT_EQ(pushedRoutes.size(), 2);
}

TEST_F(HttpClientTest, OtherSignInErrorsSendTheRequestWithoutCredential) {
  FakeAccountUser& user = accounts->signIn(std::nullopt);
  // An account error other than expiry: the request goes out bare, as with an expired sign-in, but
  // the user is not sent to the start route.
  user.failure = std::make_exception_ptr(net::AccountAuthException(u"network-request-failed"_qs, "offline"));
  backend.addJsonRoute("GET", "/user", 200, "{}");

  runTask(client->get(url("user")));

  EXPECT_FALSE(lastRequest().hasHeader("Authorization"));
  EXPECT_TRUE(pushedRoutes.isEmpty());
}

TEST_F(HttpClientTest, CredentialThatCannotBeHadEndsTheRequestUnsent) {
  backend.addJsonRoute("GET", "/user", 200, "{}");

  // Makes the fixture's token reader throw. An unreadable store is not the same as no token: the
  // request must fail rather than go out without a credential.
  tokenReadFails = true;
  EXPECT_EQ(failureOf(client->get(url("user"))).kind(), net::RequestFailureKind::unknown);

  tokenReadFails = false;
  FakeAccountUser& user = accounts->signIn(std::nullopt);
  // Not an AccountAuthException, so it is not taken as a sign-in state and ends the request too.
  user.failure = std::make_exception_ptr(std::runtime_error("provider crashed"));
  EXPECT_EQ(failureOf(client->get(url("user"))).kind(), net::RequestFailureKind::unknown);

  // Checked once at the end, which covers both failures.
  EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace
