// The Google sign-in in the browser against the sample back-end's Google side. The "browser"
// opens the authorization address and follows its redirect to the loopback answer.

#include "fake_backend.h"
#include "google_endpoint.h"
#include "provider/auth/browser_google_sign_in.h"
#include "provider/auth/firebase_auth_provider.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace morvik;
using namespace morvik::test;
using namespace std::chrono_literals;

namespace {

// Runs the browser sign-in against a sample Google side on the fake back-end, with a class that
// plays the browser. The client opens the authorization address, the browser fetches it and
// follows its redirect to the client's loopback address, and the client then exchanges the code it
// received for tokens. Tests step in at several points: the user declines, the browser never
// answers, the redirect is altered, or the settings are wrong. The requests recorded by the
// back-end show how far each attempt got.
class FollowingBrowser : public UrlLauncher {
 public:
  bool follows = true;
  std::function<void(QUrl&)> tamper;  // changes the redirect before it is followed
  QList<QUrl> opened;

  bool openUrl(const QUrl& url) override {
    opened << url;
    // Reports success all the same: the browser did open, but nobody answers, which leaves the
    // client waiting.
    if (!follows) return true;
    QNetworkRequest request(url);
    // Redirects are not followed automatically, so the target can be read and altered before the
    // second request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* consent = network_.get(request);
    QObject::connect(consent, &QNetworkReply::finished, consent, [this, consent] {
      consent->deleteLater();
      // Resolving also covers a relative Location header; without the header the result is the
      // consent address itself, and the next line stops there.
      QUrl target = consent->url().resolved(consent->header(QNetworkRequest::LocationHeader).toUrl());
      if (target == consent->url()) return;
      if (tamper) tamper(target);
      QNetworkReply* answer = network_.get(QNetworkRequest(target));
      // The page shown to the user does not matter here; the reply only has to be released.
      QObject::connect(answer, &QNetworkReply::finished, answer, &QObject::deleteLater);
    });
    return true;
  }

 private:
  QNetworkAccessManager network_;
};

// Keeps nothing, since these tests look at the sign-in itself and not at a user restored later.
class DiscardingAccountUserStore : public net::AccountUserStore {
 public:
  QCoro::Task<std::optional<net::StoredAccountUser>> load() override { co_return std::nullopt; }
  QCoro::Task<> save(net::StoredAccountUser) override { co_return; }
  QCoro::Task<> remove() override { co_return; }
};

class GoogleSignInTest : public ::testing::Test {
 public:  // the cases below arrange it through a reference
  void SetUp() override {
    ASSERT_NO_THROW(backend.loadFixtures(QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)).filePath(u"routes.json"_qs)));
    ASSERT_NE(backend.start(), 0);
    google = addSampleGoogleEndpoint(backend);
    settings = {u"sample-google-client"_qs, u"sample-google-secret"_qs, google->authorizationUrl(), google->tokenUrl()};
  }

  // Both functions refer to the fixture, so settings changed before a sign-in reach the client,
  // and the client must not outlive the test.
  std::unique_ptr<BrowserGoogleSignIn> makeClient(std::chrono::milliseconds timeout = BrowserGoogleSignIn::kAnswerTimeout) {
    return std::make_unique<BrowserGoogleSignIn>([this] { return settings; },
                                                 [this]() -> UrlLauncher& { return browser; }, timeout);
  }

  // Compares the path alone; the query is held apart, so /google/auth is found whatever its
  // parameters are.
  QList<RecordedRequest> requestsTo(const QString& path) const {
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : backend.requests())
      if (request.path == path) found << request;
    return found;
  }

  FakeBackend backend;
  SampleGoogleEndpoint* google = nullptr;
  GoogleSignInSettings settings;
  FollowingBrowser browser;
};

TEST_F(GoogleSignInTest, SignsInToTheAccountServiceWithGooglesIdToken) {
  const net::IdentityServiceSettings identity{backend.baseUrl().resolved(QUrl(u"identity/v1/"_qs)),
                                              backend.baseUrl().resolved(QUrl(u"securetoken/v1/"_qs)),
                                              u"sample-key"_qs};
  auto accounts = std::make_shared<net::IdentityAccountService>(
      std::make_shared<net::IdentityToolkitClient>([identity] { return identity; }),
      std::make_shared<DiscardingAccountUserStore>());
  // Held as a shared pointer so that the test can still ask the client for its state after handing
  // it to the provider.
  std::shared_ptr<BrowserGoogleSignIn> client = makeClient();
  FirebaseAuthProvider provider(accounts, client);

  ASSERT_TRUE(runTask(provider.signInWithGoogle()));

  EXPECT_TRUE(provider.isSignedIn());
  EXPECT_EQ(provider.currentUser()->providerId(), u"google.com"_qs);
  EXPECT_TRUE(client->isSignedIn());
  const QList<RecordedRequest> consent = requestsTo(u"/google/auth"_qs);
  ASSERT_EQ(consent.size(), 1);
  EXPECT_EQ(consent[0].query.queryItemValue(u"scope"_qs, QUrl::FullyDecoded), u"openid email profile"_qs);
  // The token exchange only succeeds when the proof key matched its challenge.
  ASSERT_EQ(google->issuedIdTokens().size(), 1);
  const QList<RecordedRequest> credential = requestsTo(u"/identity/v1/accounts:signInWithIdp"_qs);
  ASSERT_EQ(credential.size(), 1);
  // The token issued by the sample Google side has to be the one passed on to the account service.
  EXPECT_TRUE(credential[0].body.contains(google->issuedIdTokens()[0].toLatin1()));

  runTask(provider.signOut());
  // Signing out at the provider has to reach the Google client as well.
  EXPECT_FALSE(client->isSignedIn());
  EXPECT_FALSE(provider.isSignedIn());
}

TEST_F(GoogleSignInTest, EndsWithoutTokensOrFailsClearly) {
  struct Case {
    const char* name;
    std::function<void(GoogleSignInTest&)> arrange;
    QString failure;  // empty: ends with nothing
    // Tells where the attempt ended: 0 means that it stopped before the exchange, 1 that the token
    // address was asked and refused.
    qsizetype tokenRequests;
  };
  // Declining and silence are ordinary ends without tokens; a foreign state and a refused secret
  // are failures with a code of their own.
  const std::vector<Case> cases{
      {"the user declines", [](GoogleSignInTest& t) { t.google->setDeclining(true); }, {}, 0},
      {"no answer in time", [](GoogleSignInTest& t) { t.browser.follows = false; }, {}, 0},
      {"an answer with another state",
       [](GoogleSignInTest& t) {
         t.browser.tamper = [](QUrl& target) {
           QUrlQuery query(target);
           // Only the state is exchanged and the rest of the query stays, so the mismatch alone
           // has to stop the sign-in before any token request.
           query.removeAllQueryItems(u"state"_qs);
           query.addQueryItem(u"state"_qs, u"forged"_qs);
           target.setQuery(query);
         };
       },
       u"google-state-mismatch"_qs, 0},
      {"a wrong client secret", [](GoogleSignInTest& t) { t.settings.clientSecret = u"wrong"_qs; },
       u"google-token-refused"_qs, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes shared parts of the fixture, so they are put back first; otherwise the
    // declining user of the first case would decide the later ones.
    google->setDeclining(false);
    browser.follows = true;
    browser.tamper = nullptr;
    settings.clientSecret = u"sample-google-secret"_qs;
    backend.clearRequests();
    c.arrange(*this);
    // The short timeout keeps the case without an answer quick, and it applies to the other cases
    // too.
    const auto client = makeClient(300ms);

    try {
      EXPECT_FALSE(runTask(client->signIn()).has_value());
      // Reached when the sign-in ended quietly, which is wrong for a case that names a failure.
      EXPECT_TRUE(c.failure.isEmpty()) << "ended without the failure " << c.failure.toStdString();
    } catch (const net::AccountAuthException& error) {
      // For a case without a failure the expected code is empty, so an unexpected exception fails
      // here too.
      EXPECT_EQ(error.code().toStdString(), c.failure.toStdString());
    }
    EXPECT_FALSE(client->isSignedIn());
    EXPECT_EQ(requestsTo(u"/google/token"_qs).size(), c.tokenRequests);
  }
}

TEST_F(GoogleSignInTest, MissingSettingsFailBeforeTheBrowserOpens) {
  const std::vector<std::pair<const char*, std::function<void(GoogleSignInSettings&)>>> cases{
      {"no client", [](GoogleSignInSettings& s) { s.clientId.clear(); }},
      {"no authorization address", [](GoogleSignInSettings& s) { s.authorizationUrl.clear(); }},
      {"no token address", [](GoogleSignInSettings& s) { s.tokenUrl = QUrl(u"token"_qs); }},
  };
  const GoogleSignInSettings complete = settings;
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    // Starts from the full settings each time, so exactly one value is wrong per case.
    settings = complete;
    spoil(settings);
    try {
      // The temporary client lives until the end of the whole expression, so it outlasts the task
      // that runs on it.
      runTask(makeClient()->signIn());
      ADD_FAILURE() << "signed in without settings";
    } catch (const net::AccountAuthException& error) {
      EXPECT_EQ(error.code().toStdString(), "google-not-configured");
    }
  }
  // Checked once after all the cases: none of them may have reached the browser.
  EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(GoogleSignInTest, ANewSignInCancelsTheOneStillWaiting) {
  // Uses the default timeout and not the 300 ms from above, so that the first attempt is meant to
  // end by being replaced and not by running out of time.
  const auto client = makeClient();
  browser.follows = false;
  // Runs at once up to the wait for the browser's answer, which the opened address on the next
  // line confirms.
  QCoro::Task<std::optional<GoogleAccountTokens>> first = client->signIn();
  ASSERT_EQ(browser.opened.size(), 1);

  browser.follows = true;
  const std::optional<GoogleAccountTokens> second = runTask(client->signIn());

  // The replaced attempt ends like a cancelled one, without tokens and without an exception.
  EXPECT_FALSE(runTask(std::move(first)).has_value());
  ASSERT_TRUE(second);
  // A single issued token shows that only the second attempt reached the exchange.
  ASSERT_EQ(google->issuedIdTokens().size(), 1);
  EXPECT_EQ(second->idToken, google->issuedIdTokens()[0]);
  EXPECT_FALSE(second->accessToken.isEmpty());
  // The end of the first attempt must not undo the state set by the second.
  EXPECT_TRUE(client->isSignedIn());
}

}  // namespace
