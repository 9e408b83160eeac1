/*
 * Checks how a learner's name and one-line address are put together from optional parts, using
 * records read from JSON.
 */
#include "core_model_test_support.h"

#include "models/core/student_name.h"
#include "models/student.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(StudentName, NameJoinsBothPartsWithOneBlank) {
  EXPECT_EQ(StudentName::name(read<Student>(R"({"firstname":"F","surname":"S"})")), "F S");
  // The blank is added even when a part is missing or empty, and nothing is trimmed.
  EXPECT_EQ(StudentName::name(read<Student>(R"({"surname":"S"})")), " S");
  EXPECT_EQ(StudentName::name(read<Student>(R"({"firstname":" F ","surname":""})")), " F  ");
}

TEST(StudentName, AddressOnOneLine) {
  struct Case {
    const char* json;
    std::optional<QString> expected;
  };
  // The apartment number counts only next to a street. A street that is present but empty still
  // brings its comma, so "" with city C gives ", C". Without street, postal code and city there is
  // no address.
  const Case cases[] = {
      {R"({"street":"S","apartment_number":"A","postal_code":"P","city":"C"})", "S A, P C"},
      {R"({"city":"C"})", "C"},
      {R"({"postal_code":"P"})", "P"},
      {R"({"street":"S"})", "S"},
      {R"({"street":"S","city":"C"})", "S, C"},
      {R"({"apartment_number":"A","postal_code":"P","city":"C"})", "P C"},
      {R"({"apartment_number":"A"})", std::nullopt},
      {R"({})", std::nullopt},
      {R"({"street":"","city":"C"})", ", C"},
      {R"({"street":"S","apartment_number":""})", "S "},
  };
  for (const Case& c : cases) EXPECT_EQ(StudentName::address(read<Student>(c.json)), c.expected) << c.json;
}

}  // namespace
