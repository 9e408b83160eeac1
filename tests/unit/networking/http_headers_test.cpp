// The headers every request carries, by credential and by body.

#include "http_client_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// Sends requests through the fixture's client to its scripted back-end and checks the headers and
// bodies that arrive there. A table-driven test settles which credential goes out; the single
// tests after it cover how the body decides the content type, that the language is looked up again
// for a later request, and how a query is ordered and encoded. A route is registered before its
// request runs, and what the back-end recorded is then read with lastRequest(). The stored token,
// the accounts and the language are fixture state that a test sets before it sends.
struct HeaderCase {
  const char* name;
  // No value and an empty string are separate inputs with the same expected outcome: both let the
  // sign-in token through.
  std::optional<QString> storedToken;
  std::optional<QString> idToken;  // set: somebody is signed in with this token
  // Kept apart from idToken because somebody can be signed in and still have no token to give;
  // such a request goes out without a credential.
  bool signedIn;
  QByteArray expectedAuthorization;  // empty: none
};

class HeaderTableTest : public HttpClientTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTableTest, CredentialFollowsPrecedence) {
  const HeaderCase& row = GetParam();
  storedToken = row.storedToken;
  if (row.signedIn) accounts->signIn(row.idToken);
  backend.addJsonRoute("GET", "/v2/student", 200, "{}");

  runTask(client->get(url("v2/student")));

  const RecordedRequest& seen = lastRequest();
  // Presence is checked on its own, since a header sent with an empty value could pass the
  // comparison below.
  EXPECT_EQ(seen.hasHeader("Authorization"), !row.expectedAuthorization.isEmpty());
  EXPECT_EQ(seen.header("Authorization"), row.expectedAuthorization);
  EXPECT_EQ(seen.header("accept-language"), "de");
  EXPECT_EQ(seen.header("X-Client-Version"), "app 1.2.3 45 windows");
  EXPECT_EQ(seen.header("content-type"), "application/json");
}

// The lambda names each instance after its row, so the names must be unique and hold only
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Credentials, HeaderTableTest,
    ::testing::Values(HeaderCase{"TicketWinsOverSignIn", u"ticket-1"_qs, u"id-1"_qs, true, "AuthToken ticket-1"},
                      HeaderCase{"SignInOnly", std::nullopt, u"id-1"_qs, true, "Bearer id-1"},
                      HeaderCase{"EmptyStoredTokenCountsAsAbsent", u""_qs, u"id-1"_qs, true, "Bearer id-1"},
                      HeaderCase{"SignedInWithoutToken", std::nullopt, std::nullopt, true, ""},
                      HeaderCase{"Neither", std::nullopt, std::nullopt, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, StoredTokenSpareTheAccountService) {
  storedToken = u"ticket-1"_qs;
  FakeAccountUser& user = accounts->signIn(u"id-1"_qs);
  backend.addJsonRoute("GET", "/user", 200, "{}");
  runTask(client->get(url("user")));
  // The sign-in has a token ready, but the stored one wins before the user is asked for it.
  EXPECT_EQ(user.tokenRequests, 0);
}

TEST_F(HttpClientTest, JsonAndTextBodiesAreSentAsJson) {
  backend.addJsonRoute("POST", "/v2/feedback", 201, "{}");

  runTask(client->post(url("v2/feedback"), net::Json{{"rating", 5}, {"text", "gut"}}));
  EXPECT_EQ(lastRequest().header("content-type"), "application/json");
  EXPECT_EQ(lastRequest().body, R"({"rating":5,"text":"gut"})");

  // A string body goes out as it is, without JSON quotes, although its content type still says
  // JSON.
  runTask(client->post(url("v2/feedback"), u"plain words"_qs));
  EXPECT_EQ(lastRequest().header("content-type"), "application/json");
  EXPECT_EQ(lastRequest().body, "plain words");
}

TEST_F(HttpClientTest, MultipartCarriesItsBoundaryNotJson) {
  backend.addJsonRoute("POST", "/user/image", 200, "{}");
  net::MultipartForm form;
  form.addText(u"body"_qs, u"{\"km\":12}"_qs);
  form.addFileBytes(u"file"_qs, u"image.png"_qs, "application/octet-stream", "PNGDATA");

  net::RequestOptions options;
  // The caller's type has to give way to the form's: without the boundary in the header the
  // receiver could not split the parts.
  options.contentType = "application/octet-stream";

  runTask(client->post(url("user/image"), form, net::Json::object(), options));

  const RecordedRequest& seen = lastRequest();
  EXPECT_EQ(seen.header("content-type"), "multipart/form-data; boundary=" + form.boundary());
  EXPECT_TRUE(seen.body.contains("--" + form.boundary()));
  EXPECT_TRUE(seen.body.contains(R"(name="file"; filename="image.png")"));
  EXPECT_TRUE(seen.body.contains("PNGDATA"));
  EXPECT_TRUE(seen.body.contains(R"({"km":12})"));
}

TEST_F(HttpClientTest, LanguageIsTheCurrentOneAndReplacesTheCallers) {
  backend.addJsonRoute("GET", "/v2/languages", 200, "[]");
  net::RequestOptions options;
  options.headers.set("accept-language", "fr");

  runTask(client->get(url("v2/languages"), net::Json::object(), options));
  EXPECT_EQ(lastRequest().header("accept-language"), "de");

  // The client stays the same, so a language code remembered from the first request would still
  // give "de" here.
  language->code = u"hr"_qs;
  runTask(client->get(url("v2/languages")));
  EXPECT_EQ(lastRequest().header("accept-language"), "hr");
}

TEST_F(HttpClientTest, QueryKeepsItsOrderAndEncodesValues) {
  backend.addJsonRoute("GET", "/employee/students", 200, "[]");
  runTask(client->get(url("employee/students"),
                      net::Json{{"query", "a+b&c"}, {"active", true}, {"limit", 20}, {"empty", nullptr}}));
  const RecordedRequest& seen = lastRequest();
  // Left unescaped, the "&" would end the value after "a+b"; full decoding undoes the escapes for
  // the comparison.
  EXPECT_EQ(seen.query.queryItemValue("query", QUrl::FullyDecoded), "a+b&c");
  EXPECT_EQ(seen.query.queryItemValue("active"), "true");
  EXPECT_EQ(seen.query.queryItemValue("limit"), "20");
  const auto items = seen.query.queryItems();
  // The null entry is still sent as an item at this level, which makes four.
  ASSERT_EQ(items.size(), 4);
  // Sorted by key, the items would start with "active" and end with "query"; this order is the one
  // they were written in.
  EXPECT_EQ(items[0].first, "query");
  EXPECT_EQ(items[3].first, "empty");
}

}  // namespace
