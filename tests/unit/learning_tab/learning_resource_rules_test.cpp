/*
 * Checks the rules for learning resources without a store or screen: which ones are downloaded as
 * a PDF, which icon and page they get, how markdown is cut into sections, how addresses are
 * resolved and which resources belong to an exam model. Resources are written as JSON and parsed
 * by the model's own reader, so its field mapping matters here too. The last test covers the
 * counter of visible time, which is handed the time with each call.
 */
#include "learning_resource_rules.h"
#include "visible_time.h"

#include "models/v2_learning_resource_content.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace morvik {
namespace {

using nlohmann::ordered_json;

// The name has no ending, so only the address can mark the file as a PDF.
ordered_json file(const char* url) { return {{"id", "f"}, {"name", "Blatt"}, {"url", url}, {"size", 10}}; }

// Content not given is sent as null or an empty array. The resource belongs to exam model 1 unless
// a test changes that.
V2LearningResource resource(const char* type, ordered_json files = ordered_json::array(), const char* name = "Blatt",
                            ordered_json markdown = nullptr) {
  const ordered_json json = {{"id", "r"},
                             {"exam_model_ids", {1}},
                             {"covered_topic_ids", ordered_json::array()},
                             {"display_name", name},
                             {"viewed", false},
                             {"language_id", "de"},
                             {"type", {{"type", type}, {"designation", "x"}}},
                             {"content",
                              {{"markdown", markdown},
                               {"files", std::move(files)},
                               {"images", ordered_json::array()},
                               {"video", nullptr}}}};
  return V2LearningResource::fromJsonText(QByteArray::fromStdString(json.dump()));
}

TEST(LearningResources, OnlyOneFileWhosePathEndsInPdfIsDownloaded) {
  // The ending is taken from the path, ignoring case: "blatt.pdf?token=abc" counts,
  // "pdf?name=blatt.pdf" does not, as there it stands in the query. A second file or another type
  // rules the download out.
  const struct {
    const char* type;
    ordered_json files;
    bool downloads;
  } rows[] = {
      {"files", ordered_json::array({file("/media/blatt.pdf")}), true},
      {"files", ordered_json::array({file("https://cdn.example/Blatt.PDF")}), true},
      {"files", ordered_json::array({file("https://cdn.example/blatt.pdf?token=abc")}), true},
      {"files", {file("/media/blatt.pdf"), file("/media/zwei.pdf")}, false},
      {"files", ordered_json::array({file("/media/bild.png")}), false},
      {"files", ordered_json::array({file("/media/pdf?name=blatt.pdf")}), false},
      {"files", ordered_json::array({file("")}), false},
      {"markdown", ordered_json::array({file("/media/blatt.pdf")}), false},
  };
  for (const auto& row : rows) {
    const V2LearningResource made = resource(row.type, row.files);
    EXPECT_EQ(singlePdfFile(made) != nullptr, row.downloads) << row.files.dump();
  }
}

TEST(LearningResources, IconByTypeThenByName) {
  EXPECT_EQ(resourceIcon(resource("images")), ResourceIcon::image);
  // The type goes before the name: a video called "Video" keeps the camera, while markdown with
  // "VIDEO" inside its name gets the collection icon.
  EXPECT_EQ(resourceIcon(resource("video", ordered_json::array(), "Video")), ResourceIcon::videoCamera);
  EXPECT_EQ(resourceIcon(resource("markdown", ordered_json::array(), "Unser VIDEO-Kurs")), ResourceIcon::videoCollection);
  EXPECT_EQ(resourceIcon(resource("files")), ResourceIcon::document);
}

TEST(LearningResources, PageByTypeAndContent) {
  EXPECT_EQ(resourcePage(resource("images")), ResourcePage::images);
  EXPECT_EQ(resourcePage(resource("files")), ResourcePage::files);
  // A video has an icon but no page, and markdown without content has none either. Images and
  // files keep theirs even with empty lists.
  EXPECT_EQ(resourcePage(resource("video")), ResourcePage::unsupported);
  EXPECT_EQ(resourcePage(resource("markdown")), ResourcePage::unsupported);
  EXPECT_EQ(resourcePage(resource("markdown", ordered_json::array(), "x",
                                  {{"content", "# A"}, {"split_by_header_levels", true}})),
            ResourcePage::markdownSections);
  EXPECT_EQ(resourcePage(resource("markdown", ordered_json::array(), "x",
                                  {{"content", "# A"}, {"split_by_header_levels", false}})),
            ResourcePage::markdown);
  EXPECT_EQ(resourcePage(resource("quiz")), ResourcePage::unsupported);
}

TEST(LearningResources, SectionsSplitAtLevelOneHeadings) {
  // Text before the first heading keeps its line break ("Vorwort\n") and is nullopt if there is
  // none; titles and section bodies are trimmed. A "##" line stays in the body, and "#" without a
  // space is plain text.
  const struct {
    const char* text;
    MarkdownSections sections;
  } rows[] = {
      {"Vorwort\n\n# Eins\nText\n## Unter\nmehr\n#   Zwei  \n\n zwei \n",
       {u"Vorwort\n"_qs, {{u"Eins"_qs, u"Text\n## Unter\nmehr"_qs}, {u"Zwei"_qs, u"zwei"_qs}}}},
      {"# Gleich\nText", {std::nullopt, {{u"Gleich"_qs, u"Text"_qs}}}},
      {"Nur Text\n## Kein Abschnitt", {u"Nur Text\n## Kein Abschnitt"_qs, {}}},
      {"#Keine Überschrift\n# Erst\n", {u"#Keine Überschrift"_qs, {{u"Erst"_qs, QString()}}}},
  };
  for (const auto& row : rows) EXPECT_EQ(markdownSections(QString::fromUtf8(row.text)), row.sections) << row.text;
}

TEST(LearningResources, AddressesWithoutSchemeAreRelativeToTheApi) {
  // Exactly one slash joins the two parts, whether both bring one or neither does.
  EXPECT_EQ(resolvedAddress(u"/media/a.pdf"_qs, u"http://api.example/"_qs), u"http://api.example/media/a.pdf"_qs);
  EXPECT_EQ(resolvedAddress(u"media/a.pdf"_qs, u"http://api.example"_qs), u"http://api.example/media/a.pdf"_qs);
  EXPECT_EQ(resolvedAddress(u"https://cdn.example/a.pdf"_qs, u"http://api.example"_qs), u"https://cdn.example/a.pdf"_qs);
  EXPECT_EQ(resolvedAddress(u"ftp://files.example/a.pdf"_qs, u"http://api.example"_qs), u"ftp://files.example/a.pdf"_qs);
}

TEST(LearningResources, ExamModelFilterKeepsTheStoresOrder) {
  std::vector<V2LearningResource> all;
  for (int i = 0; i < 3; ++i) {
    all.push_back(resource("files"));
    all.back().id = QString::number(i);
  }
  all[1].unlockedByExamModelIDs = {2};
  all[2].unlockedByExamModelIDs = {2, 1};
  const auto unlocked = resourcesOfExamModel(all, 1);
  // Resource 0 keeps the helper's exam model 1, resource 1 has only 2, and resource 2 names 1 in
  // second place, which is enough.
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0]->id, u"0"_qs);
  EXPECT_EQ(unlocked[1]->id, u"2"_qs);
}

TEST(VisibleTime, AddsTheVisibleIntervalsOnly) {
  VisibleTime open;
  open.resume(1000);
  EXPECT_EQ(open.total(3500), 2500);

  VisibleTime paused;
  paused.resume(0);
  paused.pause(1000);
  paused.pause(1500);  // paused again: nothing runs
  // Only 0 to 1000 counts; neither the second pause nor the time up to 9000 adds anything.
  EXPECT_EQ(paused.total(9000), 1000);
  paused.resume(10000);
  paused.resume(10500);  // resumed again: the running interval is kept
  // 1000 from before plus 10000 to 11000. Had the second resume restarted the interval, the total
  // would be 1500.
  EXPECT_EQ(paused.total(11000), 2000);
  EXPECT_FALSE(VisibleTime().running());
}

}  // namespace
}  // namespace morvik
