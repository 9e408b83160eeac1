// The process's own client, wired to the preference store and the configured endpoint.

#include "http_client_setup.h"
#include "api_endpoint.h"
#include "fake_backend.h"
#include "memory_preference_backend.h"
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

TEST(ProcessHttpClient, CarriesTheStoredTokenOnlyOnceTheEndpointIsKnown) {
  FakeBackend backend;
  ASSERT_NE(backend.start(), 0);
  backend.addJsonRoute("GET", "/user", 200, "{}");
  storage::installPreferenceStore(
      std::make_unique<storage::PreferenceStore>(std::make_shared<storage::MemoryPreferenceBackend>()));
  runTask(storage::Preferences::authToken().set(u"tok"_qs));
  const QUrl user = backend.baseUrl().resolved(QUrl("user"));
  // The localisation is not initialised in this test.
  net::processHttpClientSetup().language = std::make_shared<Croatian>();

  EXPECT_THROW(net::apiEndpoint(), net::NotInitializedError);
  runTask(net::httpClient().get(user));
  EXPECT_FALSE(backend.requests().back().hasHeader("Authorization"));

  net::setApiEndpoint(backend.baseUrl().toString());
  runTask(net::registerHttpInterceptors());
  runTask(net::httpClient().get(user));

  const RecordedRequest& seen = backend.requests().back();
  EXPECT_EQ(seen.header("Authorization"), "AuthToken tok");
  EXPECT_EQ(seen.header("accept-language"), "hr");
  EXPECT_TRUE(seen.header("X-Client-Version").startsWith("app "));
  EXPECT_TRUE(seen.header("X-Client-Version").endsWith(" windows"));
  storage::installPreferenceStore(nullptr);
}

}  // namespace
