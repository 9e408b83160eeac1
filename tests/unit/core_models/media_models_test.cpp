/*
 * Checks files, images and videos, both as entities with relations and as the smaller transfer
 * references. The tests cover default values, the treatment of numbers, and an image assembled in
 * code instead of being read. An image takes the time of reading, or of construction, for its
 * missing dates while a file leaves them empty, so the tests that depend on image dates hold the
 * clock still.
 */
#include "core_model_test_support.h"

#include "models/file.h"
#include "models/image.h"
#include "models/print_template_override.h"
#include "models/student.h"
#include "models/v2_file.h"
#include "models/v2_image.h"
#include "models/v2_video.h"
#include "models/video.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(MediaModels, EmptyFile) {
  const auto file = read<File>("{}");
  EXPECT_EQ(file.cdnPath, "");
  EXPECT_EQ(file.originalName, "");
  EXPECT_EQ(file.size, 0);
  EXPECT_EQ(file.hash, std::nullopt);
  EXPECT_EQ(file.createdAt, std::nullopt);
  const Json written = file.toJson();
  EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "cdn_path", "original_name", "size", "hash", "created_at",
                                                       "updated_at", "edges"}));
  EXPECT_EQ(written["edges"].size(), 12u);
  // Four single links and eight lists make up the 12 relations; with no edges in the input the
  // former are null and the latter empty.
  EXPECT_EQ(countValues(written["edges"]), (ValueCounts{.nulls = 4, .emptyArrays = 8, .others = 0}));
}

TEST(MediaModels, PrintTemplateOverrideIsAList) {
  // The key is singular but holds a list, so an object in its place fails the read. An empty list
  // that was sent stays distinct from "documents", which was not sent and is therefore null.
  const auto file = read<File>(R"({"edges":{"print_template_override":[]}})");
  EXPECT_FALSE(file.edges.printTemplateOverride.isNull());
  EXPECT_EQ(file.edges.printTemplateOverride.size(), 0u);
  EXPECT_TRUE(file.edges.documents.isNull());
  EXPECT_EQ(failurePath<File>(R"({"edges":{"print_template_override":{}}})"), "$.edges.print_template_override");
}

TEST(MediaModels, EmptyImageTakesTheReadingTime) {
  ScopedDateTimeClock clock(kReadingTime);
  const auto image = read<Image>("{}");
  EXPECT_EQ(image.id, "");
  EXPECT_EQ(image.format, "");
  EXPECT_EQ(image.filePath, "");
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.blurHash, std::nullopt);
  EXPECT_EQ(image.createdAt, DateTime::now());
  EXPECT_EQ(image.updatedAt, DateTime::now());
  EXPECT_EQ(image.edges.file, nullptr);
  EXPECT_EQ(image.edges.questionCatalog, nullptr);
  EXPECT_FALSE(image.edges.students.isNull());
  // Two single links, file and question catalogue, are null, and the four lists are empty.
  EXPECT_EQ(countValues(image.toJson()["edges"]), (ValueCounts{.nulls = 2, .emptyArrays = 4, .others = 0}));
}

TEST(MediaModels, ConstructedImageEqualsOneReadFromAnEmptyObject) {
  // Both images stamp themselves with the current time, one on construction and one on reading.
  // Only with a fixed clock can their dates be equal.
  ScopedDateTimeClock clock(kReadingTime);
  EXPECT_EQ(Image().toJson(), read<Image>("{}").toJson());
}

TEST(MediaModels, ImageBuiltForAnUploadedSignature) {
  File uploaded = read<File>(R"({"id":"f1","cdn_path":"sig/f1.png","edges":{"image":{"id":"i1"}}})");
  Image signature;
  // The id has to be copied before the file is moved in the next statement, because the nested
  // image goes along with the file and could no longer be reached through "uploaded".
  signature.id = uploaded.edges.image->id;
  signature.edges.file = std::make_unique<File>(std::move(uploaded));
  const Json written = signature.toJson();
  EXPECT_EQ(written["id"], "i1");
  EXPECT_EQ(written["edges"]["file"]["cdn_path"], "sig/f1.png");
  // An image made in code starts with empty lists, not null ones, so it is written as [] like one
  // read without edges.
  EXPECT_EQ(written["edges"]["students"], Json::array());
}

TEST(MediaModels, VideoDurationIsAReal) {
  const auto video = read<Video>(R"({"duration_seconds":12})");
  EXPECT_EQ(video.durationSeconds, 12.0);
  // A whole duration must still be written as a real, 12.0 and not 12. Comparing values would not
  // reveal the difference, since both are equal as numbers, so the kind is checked.
  EXPECT_TRUE(video.toJson()["duration_seconds"].is_number_float());
  EXPECT_EQ(video.toJson()["edges"], Json::parse(R"({"file":null,"comments":[]})"));
  EXPECT_TRUE(read<V2Video>(R"({"duration_seconds":7})").toJson()["duration_seconds"].is_number_float());
  EXPECT_EQ(read<V2Video>(R"({"duration_seconds":2.5})").durationSeconds, 2.5);
}

TEST(MediaModels, TransferReferences) {
  // Sizes and dimensions drop the fraction, so 2048.7 becomes 2048 and 480.9 becomes 480, not 481.
  EXPECT_EQ(read<V2File>(R"({"size":2048.7})").size, 2048);
  // The two missing fields differ: "blur_hash" is optional and written as null, while "size" falls
  // back to 0.
  EXPECT_EQ(read<V2Image>(R"({"id":"i","url":"https://cdn/x.png","width":640,"height":480.9})").toJson(),
            Json::parse(R"({"id":"i","url":"https://cdn/x.png","width":640,"height":480,"blur_hash":null,"size":0})"));
  EXPECT_EQ(read<V2File>("{}").toJson(), Json::parse(R"({"id":"","name":"","url":"","size":0})"));
  // A number sent as text is refused even when its digits would convert.
  EXPECT_EQ(failurePath<V2Image>(R"({"width":"640"})"), "$.width");
  EXPECT_EQ(failurePath<V2File>(R"({"name":12})"), "$.name");
  EXPECT_EQ(failurePath<Image>(R"({"created_at":"yesterday"})"), "$.created_at");
}

}  // namespace
