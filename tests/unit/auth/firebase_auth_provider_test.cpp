// The account-service sign-in state over the sample back-end, with a scripted Google flow.

#include "fake_backend.h"
#include "provider/auth/firebase_auth_provider.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

// Tests the sign-in provider with real account-service code talking to a fake back-end, while the
// Google flow and the user store are fakes held in memory. Mail sign-in goes from the provider
// through the account service to the back-end's fixtures. Google sign-in first asks ScriptedGoogle
// for tokens and goes on to the account service only if there are any. The tests look at the
// signed-in state, the changed signal, the stored user and the number of Google sign-outs.
class MemoryAccountUserStore : public net::AccountUserStore {
 public:
  std::optional<net::StoredAccountUser> stored;
  QCoro::Task<std::optional<net::StoredAccountUser>> load() override {
    std::optional<net::StoredAccountUser> user = stored;
    co_return user;
  }
  QCoro::Task<> save(net::StoredAccountUser user) override {
    stored = std::move(user);
    co_return;
  }
  QCoro::Task<> remove() override {
    stored.reset();
    co_return;
  }
};

// A Google client whose outcome the test sets beforehand: with account empty a sign-in ends as
// cancelled, otherwise it gives those tokens and counts as signed in.
class ScriptedGoogle : public GoogleSignInClient {
 public:
  std::optional<GoogleAccountTokens> account;  // none: the user cancels
  bool signedIn = false;
  bool signOutFails = false;
  int signOuts = 0;

  QCoro::Task<std::optional<GoogleAccountTokens>> signIn() override {
    signedIn = account.has_value();
    std::optional<GoogleAccountTokens> tokens = account;
    co_return tokens;
  }
  bool isSignedIn() const override { return signedIn; }
  QCoro::Task<> signOut() override {
    // Counted before the possible failure, so an attempt that throws is still seen.
    ++signOuts;
    // Leaves signedIn as it was, like a sign-out that did not get through.
    if (signOutFails) throw std::runtime_error("browser gone");
    signedIn = false;
    co_return;
  }
};

class FirebaseAuthProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(backend.loadFixtures(QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)).filePath(u"routes.json"_qs)));
    // The port is known only once the back-end runs, so it has to start before the addresses below
    // are built; 0 means it did not start.
    ASSERT_NE(backend.start(), 0);
    const net::IdentityServiceSettings settings{backend.baseUrl().resolved(QUrl(u"identity/v1/"_qs)),
                                                backend.baseUrl().resolved(QUrl(u"securetoken/v1/"_qs)),
                                                u"sample-key"_qs};
    accounts = std::make_shared<net::IdentityAccountService>(
        std::make_shared<net::IdentityToolkitClient>([settings] { return settings; }), store);
    provider = std::make_unique<FirebaseAuthProvider>(accounts, google);
  }

  // Members are destroyed in reverse order, so the provider goes first and the back-end it talks
  // to goes last.
  FakeBackend backend;
  std::shared_ptr<MemoryAccountUserStore> store = std::make_shared<MemoryAccountUserStore>();
  std::shared_ptr<ScriptedGoogle> google = std::make_shared<ScriptedGoogle>();
  std::shared_ptr<net::IdentityAccountService> accounts;
  std::unique_ptr<FirebaseAuthProvider> provider;
};

TEST_F(FirebaseAuthProviderTest, MailSignInNotifiesOnlyOnSuccess) {
  QSignalSpy changed(provider.get(), &FirebaseAuthProvider::changed);
  try {
    runTask(provider->signInWithMail(u"lena.muster@murblick.example"_qs, u"falsch"_qs));
    ADD_FAILURE() << "signed in with a wrong password";
  } catch (const net::AccountAuthException& error) {
    EXPECT_EQ(error.code(), u"wrong-password"_qs);
  }
  // The refused attempt must leave no trace: no signal and nobody signed in.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(provider->isSignedIn());

  const auto user = runTask(provider->signInWithMail(u"lena.muster@murblick.example"_qs, u"Fahrschule-2026"_qs));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(provider->isSignedIn());
  // The user returned to the caller and the one the provider reports are the same.
  EXPECT_EQ(provider->currentUser(), user);
}

TEST_F(FirebaseAuthProviderTest, GoogleSignInTellsWhetherItHappened) {
  QSignalSpy changed(provider.get(), &FirebaseAuthProvider::changed);
  // No tokens are scripted yet, which is how the fake says that the user cancelled.
  EXPECT_FALSE(runTask(provider->signInWithGoogle()));  // cancelled in the browser
  EXPECT_FALSE(provider->isSignedIn());
  // Without Google tokens the account service has nothing to check, so no request may go out.
  EXPECT_TRUE(backend.requests().isEmpty());

  google->account = GoogleAccountTokens{u"google-id"_qs, u"google-access"_qs};
  EXPECT_TRUE(runTask(provider->signInWithGoogle()));
  EXPECT_TRUE(provider->isSignedIn());
  EXPECT_EQ(provider->currentUser()->providerId(), u"google.com"_qs);
  // Unlike mail sign-in, this path does not emit changed; the caller learns the outcome from the
  // returned bool.
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(FirebaseAuthProviderTest, AppleIsNotOfferedOnTheDesktop) {
  try {
    runTask(provider->signInWithType(AuthProviderType::apple));
    ADD_FAILURE() << "Apple sign-in ran";
  } catch (const UnimplementedError& error) {
    // The exact text is compared, so a change of wording has to be made here too.
    EXPECT_STREQ(error.what(), "Login with Apple ID on windows is not yet supported.");
  }
}

TEST_F(FirebaseAuthProviderTest, SignOutLeavesGoogleAndTheAccountServiceEvenWhenGoogleFails) {
  google->account = GoogleAccountTokens{u"google-id"_qs, u"google-access"_qs};
  runTask(provider->signInWithGoogle());
  // Set after the sign-in, so only the sign-out meets the failure.
  google->signOutFails = true;

  runTask(provider->signOut());

  // Google was asked once and threw, yet the account service was still left and the stored user
  // removed.
  EXPECT_EQ(google->signOuts, 1);
  EXPECT_FALSE(provider->isSignedIn());
  EXPECT_FALSE(store->stored);
}

TEST_F(FirebaseAuthProviderTest, SignOutWithoutGoogleAsksGoogleNothing) {
  runTask(provider->signInWithMail(u"lena.muster@murblick.example"_qs, u"Fahrschule-2026"_qs));
  runTask(provider->signOut());
  // After a mail sign-in the Google client reports that it is not signed in, so it is not called.
  EXPECT_EQ(google->signOuts, 0);
  EXPECT_FALSE(provider->isSignedIn());
}

}  // namespace
