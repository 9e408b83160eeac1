// The identity account service against the sample back-end's account routes.

#include "fake_backend.h"
#include "identity_account_service.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace morvik;
using namespace morvik::test;

namespace {

// This address and password must match the account in the routes file, as the back-end answers
// other passwords with an error.
const QString kLena = u"lena.muster@murblick.example"_qs;
const QString kPassword = u"Fahrschule-2026"_qs;

// Keeps the user in a plain member, so a test can put one in place before restore and see
// afterwards what sign-in, failure or sign-out left behind.
class MemoryAccountUserStore : public net::AccountUserStore {
 public:
  std::optional<net::StoredAccountUser> stored;
  int saves = 0;

  QCoro::Task<std::optional<net::StoredAccountUser>> load() override {
    std::optional<net::StoredAccountUser> user = stored;
    co_return user;
  }
  QCoro::Task<> save(net::StoredAccountUser user) override {
    ++saves;
    stored = std::move(user);
    co_return;
  }
  QCoro::Task<> remove() override {
    stored.reset();
    co_return;
  }
};

class AccountServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(backend.loadFixtures(QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)).filePath(u"routes.json"_qs)));
    // The addresses below are built from the back-end's base address, so it must be running first;
    // start returns 0 when it could not begin.
    ASSERT_NE(backend.start(), 0);
    // The identity base ends with a slash and the token base does not. The token requests still
    // arrive under /securetoken/v1/token, so the client has to join both forms correctly.
    settings = {backend.baseUrl().resolved(QUrl(u"identity/v1/"_qs)),
                backend.baseUrl().resolved(QUrl(u"securetoken/v1"_qs)), u"sample-key"_qs};
    // Settings and clock are passed as functions that read the fixture's members, so a test can
    // change an address, the key or the time after the service is built.
    client = std::make_shared<net::IdentityToolkitClient>([this] { return settings; });
    service = std::make_unique<net::IdentityAccountService>(client, store, [this] { return now; });
  }

  // Returns the code of the failure, or a text that is no code when the sign-in succeeds, so the
  // comparison fails readably. Exceptions of other types are not caught and fail the test.
  QString failureCode(QCoro::Task<std::shared_ptr<net::IdentityAccountUser>> task) {
    try {
      runTask(std::move(task));
    } catch (const net::AccountAuthException& error) {
      return error.code();
    }
    return u"(signed in)"_qs;
  }

  int requestsTo(const QString& pathEnd) const {
    return static_cast<int>(std::count_if(backend.requests().begin(), backend.requests().end(),
                                          [&](const RecordedRequest& r) { return r.path.endsWith(pathEnd); }));
  }

  // No id token is stored, so the first getIdToken after a restore has to fetch one with this
  // refresh token.
  void storeUserWithRefreshToken(const QString& refreshToken) {
    store->stored = net::StoredAccountUser{u"lena-muster-uid"_qs, kLena, u"password"_qs, refreshToken};
  }

  // Members are destroyed from the bottom up: the service and client go before the settings and
  // clock they read, and the back-end goes last.
  FakeBackend backend;
  net::IdentityServiceSettings settings;
  QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
  std::shared_ptr<MemoryAccountUserStore> store = std::make_shared<MemoryAccountUserStore>();
  std::shared_ptr<net::IdentityToolkitClient> client;
  std::unique_ptr<net::IdentityAccountService> service;
};

// The service may add an explanation after a colon, with or without a blank before it, and that
// part does not enter the code. An empty text becomes "unknown".
TEST(AccountErrorCodeTest, ServiceTextsBecomeCodes) {
  const std::pair<const char*, const char*> rows[] = {
      {"EMAIL_NOT_FOUND", "user-not-found"},
      {"INVALID_PASSWORD", "wrong-password"},
      {"USER_DISABLED", "user-disabled"},
      {"INVALID_EMAIL", "invalid-email"},
      {"TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been temporarily disabled.",
       "too-many-attempts-try-later"},
      {"WEAK_PASSWORD: too short", "weak-password"},
      {"", "unknown"},
  };
  for (const auto& [text, code] : rows) EXPECT_EQ(net::accountErrorCode(QString::fromUtf8(text)), code) << text;
}

TEST_F(AccountServiceTest, PasswordSignInFailuresCarryTheirCodes) {
  const std::pair<QString, QString> rows[] = {
      {u"nobody@murblick.example"_qs, u"user-not-found"_qs},  {kLena, u"wrong-password"_qs},
      {u"gesperrt@murblick.example"_qs, u"user-disabled"_qs}, {u"keine-mail"_qs, u"invalid-email"_qs},
      {u"zu-oft@murblick.example"_qs, u"too-many-attempts-try-later"_qs},
  };
  for (const auto& [email, code] : rows) {
    EXPECT_EQ(failureCode(service->signInWithPassword(email, u"falsch"_qs)), code) << email.toStdString();
  }
  // None of the failed attempts may leave a current or a stored user behind.
  EXPECT_EQ(service->currentUser(), nullptr);
  EXPECT_FALSE(store->stored);
}

TEST_F(AccountServiceTest, PasswordSignInMakesTheUserCurrentAndStoresItWithoutTheIdToken) {
  const auto user = runTask(service->signInWithPassword(kLena, kPassword));

  EXPECT_EQ(service->currentUser(), user);
  EXPECT_EQ(user->uid(), u"lena-muster-uid"_qs);
  EXPECT_EQ(user->email(), kLena);
  EXPECT_EQ(user->providerId(), u"password"_qs);
  ASSERT_TRUE(store->stored);
  EXPECT_EQ(store->stored->refreshToken, u"sample-refresh-lena"_qs);
  // Only the refresh token is kept for the next start. The id token stays in memory, so its text
  // must not turn up anywhere in the stored form.
  EXPECT_FALSE(store->stored->toJsonText().contains("sample-id-token"));

  const RecordedRequest& sent = backend.requests().back();
  EXPECT_EQ(sent.path, u"/identity/v1/accounts:signInWithPassword"_qs);
  EXPECT_EQ(sent.query.queryItemValue(u"key"_qs), u"sample-key"_qs);
  const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
  EXPECT_EQ(body.value(u"email"_qs).toString(), kLena);
  EXPECT_TRUE(body.value(u"returnSecureToken"_qs).toBool());
}

TEST_F(AccountServiceTest, ValidTokenIsReusedAndOneRefreshServesParallelCallers) {
  const auto user = runTask(service->signInWithPassword(kLena, kPassword));
  EXPECT_EQ(runTask(user->getIdToken()), u"sample-id-token-lena-1"_qs);
  EXPECT_EQ(requestsTo(u"/token"_qs), 0);

  now = now.addSecs(3550);  // within the last minute of the token
  // QCoro tasks start running when they are called, so all three requests are under way before the
  // first is awaited. The third asks for a forced refresh and must join the one already running:
  // three equal tokens, one request.
  auto parallel = [&user]() -> QCoro::Task<QStringList> {
    auto a = user->getIdToken();
    auto b = user->getIdToken();
    auto c = user->getIdToken(true);
    QStringList tokens;
    tokens << (co_await std::move(a)).value_or(QString());
    tokens << (co_await std::move(b)).value_or(QString());
    tokens << (co_await std::move(c)).value_or(QString());
    co_return tokens;
  };
  EXPECT_EQ(runTask(parallel()), QStringList(3, u"sample-id-token-lena-2"_qs));
  EXPECT_EQ(requestsTo(u"/securetoken/v1/token"_qs), 1);
  const QJsonObject body = QJsonDocument::fromJson(backend.requests().back().body).object();
  EXPECT_EQ(body.value(u"grant_type"_qs).toString(), u"refresh_token"_qs);

  // The refreshed token now counts as valid.
  EXPECT_EQ(runTask(user->getIdToken()), u"sample-id-token-lena-2"_qs);
  // The count is still 1, so the new token was taken from memory and its lifetime was reckoned
  // from the moved clock.
  EXPECT_EQ(requestsTo(u"/securetoken/v1/token"_qs), 1);
}

// Restoring trusts the stored record and sends nothing, so it also works offline. The network is
// used when a token is first asked for, which is why the refreshed token comes back here.
TEST_F(AccountServiceTest, RestoreBringsTheStoredUserBackWithoutARequest) {
  storeUserWithRefreshToken(u"sample-refresh-lena"_qs);

  runTask(service->restore());

  ASSERT_NE(service->identityUser(), nullptr);
  EXPECT_EQ(service->identityUser()->email(), kLena);
  EXPECT_TRUE(backend.requests().isEmpty());
  EXPECT_EQ(runTask(service->currentUser()->getIdToken()), u"sample-id-token-lena-2"_qs);
}

TEST_F(AccountServiceTest, RevokedRefreshExpiresTheSignInAndForgetsTheStoredUser) {
  storeUserWithRefreshToken(u"sample-refresh-revoked"_qs);
  runTask(service->restore());

  // Without the added failure, a refresh that succeeded would pass unnoticed, as the check on the
  // code runs only when something is thrown.
  try {
    runTask(service->currentUser()->getIdToken());
    ADD_FAILURE() << "the refresh succeeded";
  } catch (const net::AccountAuthException& error) {
    EXPECT_EQ(error.code(), u"user-token-expired"_qs);
  }
  // A refused refresh token is final: the user leaves both memory and store, so the next restore
  // does not bring the dead sign-in back.
  EXPECT_EQ(service->currentUser(), nullptr);
  EXPECT_FALSE(store->stored);
}

TEST_F(AccountServiceTest, UnreachableServiceKeepsTheUser) {
  storeUserWithRefreshToken(u"sample-refresh-lena"_qs);
  runTask(service->restore());
  // Nothing is expected to listen on this port, so the connection fails. The client picks up the
  // new address because it asks for the settings again.
  settings.tokenBase = QUrl(u"http://127.0.0.1:1/securetoken/v1/"_qs);

  try {
    runTask(service->currentUser()->getIdToken());
    ADD_FAILURE() << "the refresh succeeded";
  } catch (const net::AccountAuthException& error) {
    EXPECT_EQ(error.code(), u"network-request-failed"_qs);
  }
  // Unlike a revoked token, a network failure says nothing about the sign-in. User and stored
  // record stay, and a later attempt can succeed.
  EXPECT_NE(service->currentUser(), nullptr);
  EXPECT_TRUE(store->stored);
}

TEST_F(AccountServiceTest, GoogleCredentialSignsInWithTheGoogleProvider) {
  const auto user = runTask(service->signInWithGoogleCredential(u"google-id"_qs, u"google-access"_qs));

  EXPECT_EQ(user->providerId(), u"google.com"_qs);
  EXPECT_EQ(store->stored->providerId, u"google.com"_qs);
  const QJsonObject body = QJsonDocument::fromJson(backend.requests().back().body).object();
  // The credential travels as a form-encoded text inside the JSON body, so it is parsed a second
  // time as a query.
  const QUrlQuery credential(body.value(u"postBody"_qs).toString());
  EXPECT_EQ(credential.queryItemValue(u"id_token"_qs), u"google-id"_qs);
  EXPECT_EQ(credential.queryItemValue(u"access_token"_qs), u"google-access"_qs);
  EXPECT_EQ(credential.queryItemValue(u"providerId"_qs), u"google.com"_qs);
}

TEST_F(AccountServiceTest, SignOutIsLocalAndForgetsTheStoredUser) {
  runTask(service->signInWithPassword(kLena, kPassword));
  // Forgets the sign-in request, so that the empty list below speaks for signOut alone.
  backend.clearRequests();

  runTask(service->signOut());

  EXPECT_EQ(service->currentUser(), nullptr);
  EXPECT_FALSE(store->stored);
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AccountServiceTest, MissingKeyIsReportedAsNotConfigured) {
  // The empty key is noticed before anything is sent, so the caller gets its own code and the
  // back-end sees no request.
  settings.apiKey.clear();
  EXPECT_EQ(failureCode(service->signInWithPassword(kLena, kPassword)), u"not-configured"_qs);
  EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace
