// Hostile input: nesting depth and numbers past 64 bits.
#include "model_test_support.h"
#include "models/node.h"
#include "models/plain.h"

#include <gtest/gtest.h>

namespace {

// The innermost {} adds one more level, so a chain has 2 * depth + 1 levels: nodeChain(1) is
// {"edges": {"parent": {}}} with three.
std::string nodeChain(int depth) {
  // Each node adds two levels: the node and its "edges".
  std::string json;
  for (int i = 0; i < depth; ++i) json += R"({"edges": {"parent": )";
  json += "{}";
  for (int i = 0; i < depth; ++i) json += "}}";
  return json;
}

TEST(ReadGuards, NestingDepth) {
  EXPECT_EQ(readError<Node>(nodeChain(127)), "");  // 255 levels
  // 2 * 128 + 1 = 257 levels, the first chain past the limit; chains have an odd number of levels,
  // so none has exactly 256.
  const std::string error = readError<Node>(nodeChain(128));
  EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << error;
  // A long chain fails the same way, without exhausting the stack.
  EXPECT_NE(readError<Node>(nodeChain(100000)).find("nesting deeper than 256"), std::string::npos);
  // Opaque records are guarded too.
  const std::string deepGhost = R"({"edges": {"ghost": {"a": )" + std::string(300, '[') + std::string(300, ']') + "}}}";
  EXPECT_NE(readError<Node>(deepGhost).find("nesting deeper than 256"), std::string::npos);
}

TEST(ReadGuards, WholeNumbersMustFitIn64Bits) {
  struct Case {
    const char* json;
    bool reads;
  };
  // Whole numbers are tested in both spellings: plain digits at and just past each end of the
  // range, and exponent form, where 9.2233720368547748e18 still lies below 2^63. A real field
  // takes 30 digits, as it only needs a finite value, but 1e400 is too large for a double.
  const Case cases[] = {
      {R"({"maybe": 9223372036854775807})", true},
      {R"({"maybe": -9223372036854775808})", true},
      {R"({"maybe": 9223372036854775808})", false},
      {R"({"maybe": -9223372036854775809})", false},
      {R"({"maybe": 123456789012345678901234567890})", false},
      {R"({"maybe": 9.2233720368547748e18})", true},
      {R"({"maybe": 9.3e18})", false},
      {R"({"maybe": -9.3e18})", false},
      {R"({"maybe": 1e300})", false},
      {R"({"maybe": 1e400})", false},
      {R"({"counts": [1, 1e19]})", false},
      {R"({"ratio": 1e400})", false},
      {R"({"ratio": 123456789012345678901234567890})", true},
  };
  for (const auto& c : cases) {
    const std::string error = readError<Plain>(c.json);
    EXPECT_EQ(error.empty(), c.reads) << c.json << ": " << error;
    if (!c.reads) {
      // Either reason will do: a number can be too large for 64 bits, or too large for a double.
      EXPECT_TRUE(error.find("64-bit") != std::string::npos || error.find("not finite") != std::string::npos) << error;
    }
  }
}

}  // namespace
