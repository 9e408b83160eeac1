// The request-and-parse layer: URLs, queries, empty answers, listeners and byte downloads.

#include "rest_parser.h"
#include "http_client_fixture.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// Stand-ins for registered model types, read the way a registry reader reads them.
struct TestLanguage {
  QString id;
};
struct TestStudent {
  QString firstname;
};

// Text that is not JSON, an empty text included, throws nlohmann's parse_error, which the readers
// below let through; they use ResponseTypeError only for a wrong shape.
nlohmann::json parsed(QByteArrayView text) { return nlohmann::json::parse(text.begin(), text.end()); }

}  // namespace

// The unnamed namespace is closed before the specialisations, because a template can be
// specialised only from a namespace that encloses its own.
template <>
struct net::ParseByType<TestStudent> {
  static TestStudent read(QByteArrayView text) {
    const nlohmann::json json = parsed(text);
    // Checked first because value() on anything but an object throws nlohmann's own type error. A
    // missing firstname is no failure and gives an empty string.
    if (!json.is_object()) throw net::ResponseTypeError("expected an object");
    return {QString::fromStdString(json.value("firstname", ""))};
  }
};

template <>
struct net::ParseByType<std::vector<TestLanguage>> {
  static std::vector<TestLanguage> read(QByteArrayView text) {
    const nlohmann::json json = parsed(text);
    // A range-for over an object walks its values, so {"id":"de"} would hand the string "de" to
    // item.value() and fail with another exception type.
    if (!json.is_array()) throw net::ResponseTypeError("expected an array");
    std::vector<TestLanguage> languages;
    for (const auto& item : json) languages.push_back({QString::fromStdString(item.value("id", ""))});
    return languages;
  }
};

namespace {

class RestParserTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    parser = std::make_unique<net::RestParser>(*client, backend.baseUrl().toString());
    parser->addListener([this] { ++notifications; });
  }

  std::unique_ptr<net::RestParser> parser;
  // Starts at 0 for each test, since GoogleTest builds a new fixture object every time.
  int notifications = 0;
};

TEST_F(RestParserTest, NullQueryEntriesAreNotSent) {
  backend.addJsonRoute("GET", "/employee/students", 200, "[]");

  runTask(parser->get<void>(u"employee/students"_qs, net::Json{{"query", "anna"}, {"page", nullptr}}));

  EXPECT_EQ(lastRequest().path, "/employee/students");
  // The entry goes with its key. This layer does that: the client alone sends a null entry as a
  // query item.
  EXPECT_EQ(lastRequest().query.queryItems(), (QList<QPair<QString, QString>>{{u"query"_qs, u"anna"_qs}}));

  // The object is changed in place, and only null counts as absent: the 0 stays.
  net::Json callers{{"a", "x"}, {"b", nullptr}, {"c", 0}};
  net::RestParser::removeNullValues(&callers);
  EXPECT_EQ(callers, (net::Json{{"a", "x"}, {"c", 0}}));
  // A null pointer is a permitted argument, and the call simply returns.
  net::RestParser::removeNullValues(nullptr);
}

TEST_F(RestParserTest, ListAnswerMustBeAList) {
  backend.addJsonRoute("GET", "/v2/languages", 200, R"([{"id":"de"},{"id":"hr"}])");
  EXPECT_EQ(runTask(parser->get<std::vector<TestLanguage>>(u"v2/languages"_qs)).size(), 2u);

  // Registering the same method and path again replaces the answer given before.
  backend.addJsonRoute("GET", "/v2/languages", 200, "[]");
  EXPECT_TRUE(runTask(parser->get<std::vector<TestLanguage>>(u"v2/languages"_qs)).empty());

  backend.addJsonRoute("GET", "/v2/languages", 200, R"({"id":"de"})");
  EXPECT_THROW(runTask(parser->get<std::vector<TestLanguage>>(u"v2/languages"_qs)), net::ResponseTypeError);
  // The third answer counts too, although reading it failed: listeners hear of an answer that
  // arrived, not of one that could be read.
  EXPECT_EQ(notifications, 3);
}

TEST_F(RestParserTest, EmptyAnswerFailsARequiredResultAfterTheListenersHeard) {
  ScriptedResponse empty;
  empty.headers = {{"Content-Type", "application/json"}};
  backend.addRoute("GET", "/v2/student", empty);

  EXPECT_THROW(runTask(parser->get<TestStudent>(u"v2/student"_qs)), net::ResponseTypeError);
  EXPECT_EQ(notifications, 1);
  // The same empty answer is no failure when the result type is optional.
  EXPECT_EQ(runTask(parser->get<std::optional<TestStudent>>(u"v2/student"_qs)), std::nullopt);

  // A body of null holds text, yet it fails a required result just as an empty body does.
  backend.addJsonRoute("GET", "/v2/student", 200, "null");
  EXPECT_THROW(runTask(parser->get<TestStudent>(u"v2/student"_qs)), net::ResponseTypeError);
}

TEST_F(RestParserTest, ObjectAnswerIsReadByItsType) {
  backend.addJsonRoute("PATCH", "/v2/student/goal", 200, R"({"firstname":"Anna"})");
  const TestStudent student =
      runTask(parser->patch<TestStudent>(u"v2/student/goal"_qs, net::Json{{"percentage", 0.5}}));
  EXPECT_EQ(student.firstname, u"Anna"_qs);
  EXPECT_EQ(lastRequest().body, R"({"percentage":0.5})");
}

TEST_F(RestParserTest, WriteWithoutResultTypeIgnoresTheBody) {
  // This body would make a JSON reader throw, so the call succeeds only if void skips the reading.
  backend.addRoute("PUT", "/v2/student/saved-question", ScriptedResponse{200, {}, "not json at all"});
  backend.addRoute("POST", "/v2/feedback", ScriptedResponse{201, {}, {}});

  runTask(parser->put<void>(u"v2/student/saved-question"_qs, net::Json{{"id", 3}}));
  runTask(parser->post<void>(u"v2/feedback"_qs));

  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(backend.requests().front().method, "PUT");
}

TEST_F(RestParserTest, FailureReachesTheCallerAndNotifiesNobody) {
  backend.addJsonRoute("DELETE", "/v2/student/fcm-token", 404, R"({"message":"gone"})");
  try {
    runTask(parser->deleteRequest<void>(u"v2/student/fcm-token"_qs, net::Json{{"token", "t"}}));
    // Reached only when nothing was thrown; without it a request that succeeds would skip the
    // status check unnoticed.
    FAIL() << "the request succeeded";
  } catch (const net::RequestException& failure) {
    EXPECT_EQ(failure.statusCode(), 404);
  }
  // A 404 is an answer from the server, but listeners are told of successful ones only.
  EXPECT_EQ(notifications, 0);
}

TEST_F(RestParserTest, BinaryFromTheApiOrFromAnAbsoluteUrl) {
  backend.addRoute("GET", "/v2/student/logbook/range/pdf", ScriptedResponse{200, {}, "%PDF-1.7"});
  // A second back-end with its own address, so that a request wrongly joined to the parser's base
  // URL would not find the document.
  FakeBackend documents;
  ASSERT_NE(documents.start(), 0);
  documents.addRoute("GET", "/files/doc.pdf", ScriptedResponse{200, {}, "%PDF-other"});

  EXPECT_EQ(runTask(parser->getBinary(u"v2/student/logbook/range/pdf"_qs,
                                      net::Json{{"start", "01.01.1000"}, {"end", "01.01.3000"}})),
            "%PDF-1.7");
  EXPECT_EQ(lastRequest().query.queryItemValue("start"), "01.01.1000");

  // The base URL already ends in "/", so the path is added without one.
  const QString absolute = documents.baseUrl().toString() + u"files/doc.pdf"_qs;
  EXPECT_EQ(runTask(parser->getBinary(absolute)), "%PDF-other");
  EXPECT_FALSE(documents.requests().back().hasHeader("Authorization"));
  EXPECT_EQ(notifications, 2);

  // An empty download gives no value instead of an empty byte array.
  documents.addRoute("GET", "/files/empty.pdf", ScriptedResponse{200, {}, {}});
  EXPECT_EQ(runTask(parser->getBinary(documents.baseUrl().toString() + u"files/empty.pdf"_qs)), std::nullopt);
  // A path as the back-end gives it, with its leading "/", is the same address.
  EXPECT_EQ(runTask(parser->getBinary(u"/v2/student/logbook/range/pdf"_qs)), "%PDF-1.7");
}

TEST_F(RestParserTest, RemovedListenerHearsNothing) {
  int other = 0;
  // The listener refers to a local variable, and the id returned is what takes it out again.
  const int id = parser->addListener([&] { ++other; });
  backend.addJsonRoute("GET", "/user", 200, "{}");
  runTask(parser->get<void>(u"user"_qs));
  parser->removeListener(id);
  runTask(parser->get<void>(u"user"_qs));
  // The first request reaches both listeners, the second only the fixture's: 1 and 2.
  EXPECT_EQ(other, 1);
  EXPECT_EQ(notifications, 2);
}

}  // namespace
