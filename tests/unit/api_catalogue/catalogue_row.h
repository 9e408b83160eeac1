#pragma once
// One row of the endpoint table: the call, the request it must send and the answer it reads.

#include "api_catalogue_fixture.h"

#include <functional>

namespace morvik::test {

// What a call may use besides the catalogue: a picture on disk and one in memory.
struct CallContext {
  ApiProviderBase& catalogue;
  QString picturePath;
  QByteArray pictureBytes;
};

using CatalogueCall = std::function<QCoro::Task<std::optional<Json>>(CallContext&, const Json& body)>;

enum class Expect {
  record,   // the result holds every key of the answer
  nothing,  // the call completes with nothing, whatever the answer's body
  bytes,    // the result is the answer's bytes
};

struct CatalogueRow {
  const char* method;
  CatalogueCall call;
  QByteArray verb;
  QString path;
  QueryItems query = {};
  const char* body = nullptr;  // JSON the body record is built from; none when null
  QStringList parts = {};      // the multipart form's part names in order, for form bodies
  // What the back-end answers: by default a body that no result type is read from.
  QByteArray answer = R"({"note":"not read"})";
  Expect expect = Expect::nothing;
};

class CatalogueRowTest : public ApiCatalogueTest, public ::testing::WithParamInterface<CatalogueRow> {};

void PrintTo(const CatalogueRow& row, std::ostream* out);
std::string rowName(const ::testing::TestParamInfo<CatalogueRow>& info);

}  // namespace morvik::test
