// What the staff records do beyond reading and writing: a colleague's shown name, the search
// over colleagues, and the profile-picture body built from a stored picture.

#include "models/runtime/model_read.h"
#include "models/staff/employee_name.h"
#include "models/staff/student_picture_patch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// T appears in no parameter, so every caller has to name it. The view's length runs to the
// terminating zero of the literal.
template <class T>
T read(const char* json) {
  return models::readText<T>(QByteArrayView(json));
}

// The blank is added even when a part is missing or empty, and blanks inside a part are kept: " F
// " and "" give " F " plus one blank, so two blanks at the end.
TEST(EmployeeName, NameJoinsBothPartsWithOneBlank) {
  EXPECT_EQ(EmployeeName::name(read<Employee>(R"({"firstname":"Katharina","surname":"Beispielhofer"})")),
            "Katharina Beispielhofer");
  EXPECT_EQ(EmployeeName::name(read<Employee>(R"({"surname":"S"})")), " S");
  EXPECT_EQ(EmployeeName::name(read<Employee>(R"({"firstname":" F ","surname":""})")), " F  ");
}

// The search text is lower-cased too and looked for anywhere in the joined name, so "a b" finds
// the end of "katharina", the joining blank and the start of the surname. Lower-casing leaves ß as
// it is, which is why "strasse" finds nobody.
TEST(EmployeeName, FilterMatchesTheLowerCasedNameInOrder) {
  const auto colleagues = models::readListText<Employee>(QByteArrayView(
      R"([{"firstname":"Katharina","surname":"Beispielhofer"},{"firstname":"Stefan","surname":"Mustermayr"},)"
      R"({"firstname":"Željko","surname":"Đurić"},{"firstname":"Ömer","surname":"Straße"}])"));
  struct Case {
    const char* search;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"", {0, 1, 2, 3}},
      {"KATH", {0}},
      {"a b", {0}},
      {"er", {0, 1, 3}},
      {"željko đ", {2}},
      {"ŽELJKO", {2}},
      {"ömer", {3}},
      {"ÖMER", {3}},
      {"strasse", {}},
      {"na  b", {}},
      {"katharina beispielhofer", {0}},
  };
  for (const Case& c : cases) {
    std::vector<int> found;
    for (const Employee* colleague : EmployeeName::filterColleagues(colleagues, QString::fromUtf8(c.search))) {
      // The filter returns pointers into colleagues, so the distance from the start of its storage
      // is the index. A filter working on a copy would break this.
      found.push_back(int(colleague - colleagues.data()));
    }
    EXPECT_EQ(found, c.expected) << c.search;
  }
}

constexpr const char* kUpload = R"({"id":"f-1","cdn_path":"c/f-1","original_name":"portrait.jpg",
  "edges":{"image":{"id":"img-1","width":640,"height":480,"format":"jpeg",
  "created_at":"2026-12-01T08:00:00.000Z","updated_at":"2026-12-01T08:00:00.000Z","file_path":"p/img-1.jpg"}}})";

TEST(StudentPicturePatch, HoldsACopyOfTheStoredPicture) {
  const File upload = read<File>(kUpload);
  const auto patch = StudentPicturePatch::fromUpload(upload);
  ASSERT_TRUE(patch.has_value());
  ASSERT_NE(patch->image, nullptr);
  // Different pointers with equal JSON show a deep copy, so the patch does not share the upload's
  // picture.
  EXPECT_NE(patch->image.get(), upload.edges.image.get());
  EXPECT_EQ(patch->toJson().at("image").dump(), upload.edges.image->toJson().dump());
  EXPECT_EQ(patch->toJson().size(), 1u);
}

// Absent edges and a null image are treated alike: there is no patch at all, rather than one with
// a null image.
TEST(StudentPicturePatch, AnUploadWithoutPictureGivesNoBody) {
  EXPECT_FALSE(StudentPicturePatch::fromUpload(read<File>(R"({"id":"f-1"})")).has_value());
  EXPECT_FALSE(StudentPicturePatch::fromUpload(read<File>(R"({"id":"f-1","edges":{"image":null}})")).has_value());
}

}  // namespace
