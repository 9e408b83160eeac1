/*
 * Runs one catalogue call per table row against the fake back-end. The row's answer is scripted
 * first, then the call is made, and then the one recorded request and the result are compared with
 * the row.
 */
#include "catalogue_row.h"

namespace morvik::test {

// GoogleTest finds this by its name and namespace and prints the method in place of the row's raw
// bytes.
void PrintTo(const CatalogueRow& row, std::ostream* out) { *out << row.method; }

// Test names must be unique within a table, so a method can have one row only.
std::string rowName(const ::testing::TestParamInfo<CatalogueRow>& info) { return info.param.method; }

TEST_P(CatalogueRowTest, SendsItsRequestAndReadsItsAnswer) {
  const CatalogueRow& row = GetParam();
  if (row.expect == Expect::bytes) {
    backend.addRoute(row.verb, row.path, {.headers = {{"Content-Type", "application/pdf"}}, .body = row.answer});
  } else {
    backend.addJsonRoute(row.verb, row.path, 200, row.answer);
  }
  CallContext context{*catalogue, pictureFile(), bmpPicture()};
  const Json body = row.body ? Json::parse(row.body) : Json();

  const std::optional<Json> result = runTask(row.call(context, body));

  ASSERT_EQ(backend.requests().size(), 1);
  const RecordedRequest& sent = lastRequest();
  EXPECT_EQ(sent.method, row.verb);
  EXPECT_EQ(sent.path, row.path);
  // Compared in order, and a row without a query allows none to be sent.
  EXPECT_EQ(sent.query.queryItems(QUrl::FullyDecoded), row.query);
  if (row.body) {
    // The record may write more fields than the row gives.
    EXPECT_TRUE(containsJson(Json::parse(sent.body.toStdString()), body)) << sent.body.toStdString();
  } else if (!row.parts.isEmpty()) {
    EXPECT_EQ(partNames(formParts(sent)), row.parts);
  } else {
    EXPECT_TRUE(sent.body.isEmpty()) << sent.body.toStdString();
  }
  switch (row.expect) {
    case Expect::record:
      // Ends the test before an empty result is dereferenced.
      ASSERT_TRUE(result.has_value());
      EXPECT_TRUE(containsJson(*result, Json::parse(row.answer.toStdString())));
      break;
    case Expect::nothing:
      EXPECT_FALSE(result.has_value());
      break;
    case Expect::bytes:
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(*result, Json(row.answer.toStdString()));
      break;
  }
}

}  // namespace morvik::test
