// Answers read through the model registries.

#include "http_client_fixture.h"
#include "models/runtime/model_read_error.h"
#include "models/user.h"
#include "models/v2_fcm_token.h"
#include "rest_parser.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// Fetches scripted answers through a RestParser and checks that the result type asked for selects
// the matching reader: a record, a list of records or a plain list. The parser is built after the
// base SetUp, because it needs the client and the back-end's address. The last test looks at the
// parse table itself and sends nothing.
class RegisteredTypesTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    parser = std::make_unique<net::RestParser>(*client, backend.baseUrl().toString());
  }
  std::unique_ptr<net::RestParser> parser;
};

TEST_F(RegisteredTypesTest, RecordsListsAndPlainListsComeFromTheTable) {
  backend.addJsonRoute("GET", "/user", 200, R"({"id":"u1","mail":"a@b.at","goal_percentage":0.5})");
  backend.addJsonRoute("GET", "/v2/student/fcm-tokens", 200, R"([{"token":"t1"},{"token":"t2"}])");
  backend.addJsonRoute("GET", "/numbers", 200, "[1, 2.9, 3]");

  const User user = runTask(parser->get<User>(u"user"_qs));
  EXPECT_EQ(user.id, u"u1"_qs);
  EXPECT_EQ(user.mail, u"a@b.at"_qs);
  EXPECT_EQ(runTask(parser->get<std::vector<V2FcmToken>>(u"v2/student/fcm-tokens"_qs))[1].token, u"t2"_qs);
  // The 2.9 in the answer arrives as 2: the fraction is cut off, not rounded to 3.
  EXPECT_EQ(runTask(parser->get<QList<qint64>>(u"numbers"_qs)), (QList<qint64>{1, 2, 3}));
}

TEST_F(RegisteredTypesTest, WrongShapeFailsWithTheReadersError) {
  // The two shapes are swapped: an object where a list is asked for, and a list where a record is.
  backend.addJsonRoute("GET", "/v2/student/fcm-tokens", 200, R"({"token":"t1"})");
  backend.addJsonRoute("GET", "/user", 200, R"([{"id":"u1"}])");
  EXPECT_THROW(runTask(parser->get<std::vector<V2FcmToken>>(u"v2/student/fcm-tokens"_qs)), ModelReadError);
  EXPECT_THROW(runTask(parser->get<User>(u"user"_qs)), ModelReadError);
}

TEST(ParseTable, HoldsBothRegistriesAndThePlainLists) {
  // A type added to either registry counts on both sides by itself; another plain list needs the 3
  // raised.
  EXPECT_EQ(net::parseTable().size(), schemaTypes().size() + modelTypes().size() + 3);
  EXPECT_NE(net::parseTable().find("List<String>"), nullptr);
}

}  // namespace
