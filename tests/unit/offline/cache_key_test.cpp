// Cache keys: UUIDv5 vectors computed with another implementation (Python's uuid.uuid5).

#include "cache_key.h"
#include "account_fingerprint.h"

#include <gtest/gtest.h>

using namespace morvik::net;

namespace {

// Builds requests by hand, without a client or a network, and compares the cache keys and account
// fingerprints derived from them. A key comes from a readable name made of the address, the query
// in its given order, the language and the account. The account is told by a fingerprint of the
// credential, which for a token with a subject follows the subject and not the token's bytes.
HttpRequest studentRequest(HttpHeaders headers) {
  // "b" stands before "a", so a name built from sorted keys would not match the expected
  // "?b=2&a=1".
  HttpRequest request("GET", QUrl("http://127.0.0.1:8080/v2/student"), Json{{"b", 2}, {"a", "1"}});
  request.headers = std::move(headers);
  return request;
}

// A JWT with the given subject; header and signature do not matter here.
QByteArray jwt(const QByteArray& subject, const QByteArray& issuedAt) {
  // The parts are joined without escaping: the subject must be free of quotes and backslashes, and
  // issuedAt must be a bare number.
  const QByteArray payload = R"({"sub":")" + subject + R"(","iat":)" + issuedAt + "}";
  return "eyJhbGciOiJSUzI1NiJ9." + payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) +
         ".c2ln";
}

TEST(CacheKey, MatchesIndependentlyComputedVersion5Uuids) {
  const HttpRequest anonymous = studentRequest({{"accept-language", "de"}});
  EXPECT_EQ(cacheKeyName(anonymous), "http://127.0.0.1:8080/v2/student?b=2&a=1|accept-language:de");
  // If this value changes, entries stored under the earlier key are no longer found.
  EXPECT_EQ(defaultCacheKeyBuilder(anonymous), "5a8480ad-4b8e-502a-bd89-c4896e0f90cf");

  const HttpRequest learner = studentRequest({{"accept-language", "de"}, {"Authorization", "AuthToken abc"}});
  EXPECT_EQ(accountFingerprint(learner.headers), "79eaa7b96a672c522c235f4fe0f7267f");
  EXPECT_EQ(defaultCacheKeyBuilder(learner), "6fd728ec-6834-5af9-a7f2-1d09b312e579");
}

TEST(CacheKey, DependsOnQueryOrderLanguageAndAccount) {
  const HttpRequest base = studentRequest({{"accept-language", "de"}});
  // The same pairs and headers as the base, so that only the order of the query differs.
  HttpRequest reorderedRequest("GET", base.url, Json{{"a", "1"}, {"b", 2}});
  reorderedRequest.headers = base.headers;
  const HttpRequest& reordered = reorderedRequest;
  const HttpRequest english = studentRequest({{"accept-language", "en"}});
  const HttpRequest withoutLanguage = studentRequest({});
  const HttpRequest other = studentRequest({{"accept-language", "de"}, {"Authorization", "AuthToken xyz"}});

  const QString key = defaultCacheKeyBuilder(base);
  for (const HttpRequest* different : {&reordered, &english, &withoutLanguage, &other}) {
    EXPECT_NE(defaultCacheKeyBuilder(*different), key) << cacheKeyName(*different).toStdString();
  }
  // No other header takes part.
  HttpRequest withMore = base;
  withMore.headers.set("X-Client-Version", "app 1 2 windows");
  EXPECT_EQ(defaultCacheKeyBuilder(withMore), key);
}

TEST(AccountFingerprint, KeepsASignInAcrossTokenRefreshesAndSeparatesUsers) {
  const QString first = accountFingerprintOfCredential("Bearer " + jwt("user-1", "100"));
  // The issue time changes from 100 to 200 and with it the token's bytes; the subject stays, and
  // so does the fingerprint.
  EXPECT_EQ(accountFingerprintOfCredential("Bearer " + jwt("user-1", "200")), first);
  EXPECT_NE(accountFingerprintOfCredential("Bearer " + jwt("user-2", "100")), first);
  // These tokens have no subject to read, so the credential itself must tell them apart.
  EXPECT_NE(accountFingerprintOfCredential("Bearer opaque-1"), accountFingerprintOfCredential("Bearer opaque-2"));
  // No credential means no account, shown as an empty fingerprint.
  EXPECT_TRUE(accountFingerprintOfCredential("").isEmpty());
  EXPECT_EQ(first.size(), 32);
  EXPECT_FALSE(first.contains(u"user-1"));
}

}  // namespace
