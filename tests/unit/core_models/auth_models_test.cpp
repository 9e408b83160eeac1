/*
 * Checks the sign-in records: handoff payloads, tickets, tokens and the account's sign-in info.
 * Reads start from small JSON texts, so that defaults, missing nested records and optional values
 * show, and the written form is then compared with the full object. Tests that rely on a date
 * default fix the clock first. The last test collects wrong kinds of values and checks the path
 * that the read error names.
 */
#include "core_model_test_support.h"

#include "models/app_version.h"
#include "models/auth_info.h"
#include "models/auth_info_entry.h"
#include "models/auth_token.h"
#include "models/user.h"
#include "models/v2_auth_handoff_message_request_hello_payload.h"
#include "models/v2_auth_handoff_message_response_hello_payload.h"
#include "models/v2_auth_handoff_message_response_login_preview_payload.h"
#include "models/v2_auth_handoff_message_response_token_payload.h"
#include "models/v2_auth_post.h"
#include "models/v2_auth_ticket_info.h"
#include "models/v2_auth_token.h"
#include "models/v2_ticket.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

// A missing preview and a null one both give a null pointer. An empty object gives a real preview
// with default fields, so the pointer tells whether one was sent.
TEST(AuthModels, HelloPayloadReadsItsPreviewOnlyWhenSent) {
  EXPECT_EQ(read<V2AuthHandoffMessageResponseHelloPayload>(R"({"token":"t"})").loginPreview, nullptr);
  EXPECT_EQ(read<V2AuthHandoffMessageResponseHelloPayload>(R"({"token":"t","login_preview":null})").loginPreview,
            nullptr);

  const auto hello = read<V2AuthHandoffMessageResponseHelloPayload>(R"({"login_preview":{}})");
  EXPECT_EQ(hello.token, "");
  ASSERT_NE(hello.loginPreview, nullptr);
  EXPECT_EQ(hello.loginPreview->firstname, "");
  EXPECT_EQ(hello.loginPreview->surname, "");
  // The picture is optional and stays unset, while the missing names become empty strings.
  EXPECT_EQ(hello.loginPreview->profilePictureUrl, std::nullopt);
}

TEST(AuthModels, WritersGiveEveryKeyInTableOrder) {
  // Json is an ordered_json, whose objects compare as sequences of keys and values, so these
  // comparisons check the key order too.
  EXPECT_EQ(read<V2AuthHandoffMessageResponseHelloPayload>(R"({"token":"t"})").toJson(),
            Json::parse(R"({"token":"t","login_preview":null})"));
  EXPECT_EQ(read<V2AuthToken>(R"({"token":"abc"})").toJson(),
            Json::parse(R"({"token":"abc","current":false,"device":null})"));
  // The unknown key "other" is ignored on reading and does not come back on writing.
  EXPECT_EQ(read<V2AuthPost>(R"({"ticket":"K-1","other":1})").toJson(), Json::parse(R"({"ticket":"K-1"})"));
  EXPECT_EQ(read<V2Ticket>(R"({"code":"K-1"})").toJson(),
            Json::parse(R"({"code":"K-1","activated":false,"expires":null})"));
  EXPECT_EQ(read<V2AuthTicketInfo>("{}").toJson(), Json::parse(R"({"firstname":"","surname":""})"));
  EXPECT_EQ(read<V2AuthHandoffMessageResponseTokenPayload>("{}").toJson(), Json::parse(R"({"auth_token":""})"));
  EXPECT_EQ(read<V2AuthHandoffMessageRequestHelloPayload>(R"({"device":"Desktop","app_version":"1.2.0"})").toJson(),
            Json::parse(R"({"device":"Desktop","app_version":"1.2.0"})"));
}

TEST(AuthModels, AuthInfoDefaultsToNoEntriesAndTheReadingTime) {
  // A missing date takes the current time at the read. With the clock fixed, the later calls to
  // now give the same value and the written text is known: 120 milliseconds appear as .120.
  ScopedDateTimeClock clock(kReadingTime);
  const auto info = read<AuthInfo>("{}");
  EXPECT_TRUE(info.entries.empty());
  EXPECT_EQ(info.createdAt, DateTime::now());
  EXPECT_EQ(info.lastLogin, DateTime::now());
  EXPECT_EQ(info.toJson(), Json::parse(R"({"entries":[],"created_at":"2025-03-07T08:05:09.120Z",
                                            "last_login":"2025-03-07T08:05:09.120Z"})"));

  // Entries may leave out fields: the second has no mail and gets an empty string, not the first
  // one's.
  const auto two = read<AuthInfo>(R"({"entries":[{"type":"password","mail":"a@b.at"},{"type":"google"}]})");
  ASSERT_EQ(two.entries.size(), 2u);
  EXPECT_EQ(two.entries[0].mail, "a@b.at");
  EXPECT_EQ(two.entries[1].type, "google");
  EXPECT_EQ(two.entries[1].mail, "");
}

TEST(AuthModels, AuthTokenWithoutEdgesHasNoUserAndNoVersion) {
  ScopedDateTimeClock clock(kReadingTime);
  const auto token = read<AuthToken>(R"({"id":"a1","token":"secret","used_qr_code":true})");
  EXPECT_EQ(token.edges.user, nullptr);
  EXPECT_EQ(token.edges.appVersion, nullptr);
  EXPECT_EQ(token.ip, std::nullopt);
  EXPECT_EQ(token.device, std::nullopt);
  // A missing updated_at falls back to the reading time, unlike ip and device, which stay unset.
  EXPECT_EQ(token.updatedAt, DateTime::now());

  const Json written = token.toJson();
  EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "token", "used_qr_code", "ip", "device", "activated",
                                                       "created_at", "updated_at", "current", "edges"}));
  // The edges key is written even though none was read, with null for both relations.
  EXPECT_EQ(written["edges"], Json::parse(R"({"user":null,"app_version":null})"));
}

TEST(AuthModels, AuthTokenReadsItsUserAndVersion) {
  const auto token = read<AuthToken>(R"({"edges":{"user":{"id":"u1"},"app_version":{"id":3,"version":"2.1"}}})");
  // The pointers are asserted first, because the next line reads through them.
  ASSERT_NE(token.edges.user, nullptr);
  EXPECT_EQ(token.edges.user->id, "u1");
  ASSERT_NE(token.edges.appVersion, nullptr);
  EXPECT_EQ(token.edges.appVersion->version, "2.1");
}

TEST(AuthModels, WrongKindsFailTheRead) {
  EXPECT_EQ(failurePath<V2AuthHandoffMessageResponseHelloPayload>(R"({"login_preview":"x"})"), "$.login_preview");
  EXPECT_EQ(failurePath<V2AuthHandoffMessageResponseHelloPayload>(R"({"login_preview":{"firstname":3}})"),
            "$.login_preview.firstname");
  EXPECT_EQ(failurePath<AuthInfo>(R"({"entries":{}})"), "$.entries");
  // The index in the path counts from 0: the first entry is valid, and the 7 after it is not an
  // object.
  EXPECT_EQ(failurePath<AuthInfo>(R"({"entries":[{"type":"a"},7]})"), "$.entries[1]");
  EXPECT_EQ(failurePath<V2Ticket>(R"({"activated":"yes"})"), "$.activated");
  // A date is read from text only, so a number fails, and "soon" fails because it is text but no
  // date.
  EXPECT_EQ(failurePath<V2Ticket>(R"({"expires":1700000000})"), "$.expires");
  EXPECT_EQ(failurePath<V2Ticket>(R"({"expires":"soon"})"), "$.expires");
  // A flag takes only true or false; 1 is not converted.
  EXPECT_EQ(failurePath<V2AuthToken>(R"({"current":1})"), "$.current");
  EXPECT_EQ(failurePath<AuthToken>(R"({"edges":[]})"), "$.edges");
}

}  // namespace
