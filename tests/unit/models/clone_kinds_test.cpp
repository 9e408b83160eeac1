// Deep copies of every field kind, on the test-only schema types (fixtures/kinds.model).
#include "clone_checks.h"
#include "model_test_support.h"
#include "models/holder.h"
#include "models/node.h"
#include "models/phantom.h"
#include "models/plain.h"
#include "models/stats.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::ordered_json;

// Clones of the test-only schema types are read from short JSON texts, copied with clone(), and
// compared with the original through toJson(). Most tests take the original's JSON first, edit the
// copy at several depths, then write the original again, so shared storage shows up as a changed
// document. Relation lists get checks of their own, because a list can be null, point at the
// shared empty constant or own its items, and a copy has to keep that state. The fixture's clock
// fixes the reading time for the whole of a test.
class CloneKinds : public ::testing::Test {
 protected:
  ScopedDateTimeClock clock{kReadingTime};
};

// Looks in the schema types first and in the other model types second; the key has to be
// registered in one of the two.
const models::ModelTypeEntry& entryFor(std::string_view key) {
  const models::ModelTypeEntry* entry = schemaTypes().find(key);
  return entry ? *entry : *modelTypes().find(key);
}

// Compares addresses, not contents: a list read from "children": [] is just as empty but has
// storage of its own, so it does not count as shared.
bool isSharedEmpty(const RelationList<Node>& relation) {
  return !relation.isNull() && &relation.items() == &RelationList<Node>::empty().items();
}

TEST_F(CloneKinds, EveryRegisteredType) {
  clone_checks::expectEveryTypeCopies(schemaTypes(), true);
  clone_checks::expectEveryTypeCopies(modelTypes(), false);
}

TEST_F(CloneKinds, RichDocumentsLeaveNoDefaultAtTheTop) {
  // Keeps the registry-wide check honest: a field the copy forgot would show in these.
  for (const char* key : {"Plain", "Holder", "Node"}) {
    const models::ModelTypeEntry& entry = entryFor(key);
    const ordered_json written = readEntry(entry, clone_checks::richDocument(entry, 3).dump()).toJson();
    for (const auto& [field, value] : written.items()) {
      // empty() is true for null, [] and {} but false for scalars, so "", 0 and false need
      // comparisons of their own.
      EXPECT_FALSE(value.is_null() || value == "" || value == 0 || value == false || value.empty())
          << key << "." << field << " in " << written.dump();
    }
  }
}

TEST_F(CloneKinds, RelationListsKeepNullSharedAndOwnLists) {
  struct Case {
    const char* json;
    bool null;
    bool shared;
  };
  // Missing "edges" gives the shared empty list, "edges": {} a null one, and a "children" array,
  // even an empty one, a list of its own.
  const Case cases[] = {
      {"{}", false, true},
      {R"({"edges": {}})", true, false},
      {R"({"edges": {"children": []}})", false, false},
      {R"({"edges": {"children": [{"id": 2}]}})", false, false},
  };
  for (const Case& c : cases) {
    const Node original = Node::fromJsonText(c.json);
    const Node copy = original.clone();
    EXPECT_EQ(copy.edges.children.isNull(), c.null) << c.json;
    EXPECT_EQ(isSharedEmpty(copy.edges.children), c.shared) << c.json;
    // Only an owned list must have a new address in the copy; a shared one is meant to keep the
    // constant's address.
    if (!c.null && !c.shared) {
      EXPECT_NE(&copy.edges.children.items(), &original.edges.children.items()) << c.json;
    }
    EXPECT_EQ(copy.toJson(), original.toJson()) << c.json;
  }
}

TEST_F(CloneKinds, ChangingACopyLeavesTheOriginal) {
  Node original = Node::fromJsonText(
      R"({"id": 1, "name": "root", "edges": {"parent": {"id": 0}, "children": [{"id": 2, "edges": {"children": []}}],
          "ghost": {"kept": [1, {"a": null}]}}})");
  // Taken before the first edit, so the later comparison does not depend on the copy at all.
  const ordered_json before = original.toJson();
  Node copy = original.clone();
  copy.name = "changed";
  copy.edges.parent->name = "changed";
  // Edits a grandchild list: the child with id 2 was sent "children": [], so this push goes into
  // an owned list one level below the copy's own.
  copy.edges.children.edit()[0].edges.children.edit().push_back(Node::fromJsonText(R"({"id": 3})"));
  copy.edges.children.edit().push_back(Node::fromJsonText(R"({"id": 4})"));
  copy.edges.ghost.reset();
  EXPECT_EQ(original.toJson(), before);
  // Shows that the edits took effect; without it, edits that did nothing would also leave the
  // original equal.
  EXPECT_NE(copy.toJson(), before);

  // An edited copy of a shared empty list gets a list of its own.
  const Node bare = Node::fromJsonText("{}");
  // edit() has to detach here. If it handed out the constant, the push would appear in each node
  // that was read without "edges".
  Node bareCopy = bare.clone();
  bareCopy.edges.children.edit().push_back(Node::fromJsonText(R"({"id": 5})"));
  EXPECT_TRUE(isSharedEmpty(bare.edges.children));
  EXPECT_TRUE(RelationList<Node>::empty().items().empty());
}

TEST_F(CloneKinds, NestedRecordsMapsAndLists) {
  // "nodes" holds an entity whose "edges" is {}, so the copy has to carry a null relation through
  // a list of records as well.
  Holder original = Holder::fromJsonText(
      R"({"info": {}, "items": [{"grade": 1}], "nodes": [{"id": 1, "edges": {}}], "day_count": {"mo": 2},
          "by_grade": {"1": {"a": {"grade": 2, "question_count_per_grade": {"3": 4}}}},
          "deep": {"1": {"2": {"x": 3}}}, "sunsets": {"a": "2024-05-01T18:00:00Z"}})");
  const ordered_json before = original.toJson();
  Holder copy = original.clone();
  ASSERT_NE(copy.info, nullptr);  // a required record stays set
  EXPECT_NE(copy.info.get(), original.info.get());
  EXPECT_EQ(copy.other, nullptr);  // a null one stays null
  EXPECT_TRUE(copy.nodes[0].edges.children.isNull());
  EXPECT_EQ(copy.toJson(), before);

  copy.info->grade = 5.0;
  copy.items[0].grade = 9.0;
  copy.items.push_back(Stats());
  copy.nodes[0].edges.children.edit().push_back(Node());
  // Overwrites the 2 stored under "mo", so a map shared with the original would now write 7.
  copy.dayCount.insert("mo", 7);
  // The outer key is the number 1, although JSON spells it "1"; find() leads to the nested record
  // itself, which is changed in place.
  copy.byGrade.find(1)->find("a")->grade = 8.0;
  copy.byGrade.find(1)->find("a")->questionCountPerGrade.insert(3, 0);
  copy.byGrade.insert(2, {});
  copy.deep.find(1)->find(2)->insert("x", 0);
  EXPECT_EQ(original.toJson(), before);
}

TEST_F(CloneKinds, OpaqueRecordsCopyTheirJson) {
  // Held in an optional so that reset() can destroy the original before the copy is written: the
  // copy must not lean on the node's JSON. The expected text also fixes the member order, "b"
  // before "a".
  std::optional<Node> node = Node::fromJsonText(R"({"edges": {"ghost": {"b": [1, 2.5, {"c": null}], "a": "x"}}})");
  const Phantom copy = node->edges.ghost->clone();
  node.reset();
  EXPECT_EQ(copy.toJson().dump(), R"({"b":[1,2.5,{"c":null}],"a":"x"})");
  EXPECT_EQ(Phantom().clone().toJson(), ordered_json::object());
}

TEST_F(CloneKinds, ScalarsAndListsOfScalars) {
  const Plain original = Plain::fromJsonText(
      R"({"id": "p", "count": 3, "tags": ["a", "b"], "counts": [1], "flags": [true], "ratios": [0.5],
          "moments": ["2024-05-01T10:00:00+02:00"], "colour": "green", "data": {"k": "v"}, "maybe": 4,
          "strict_count": 5, "flag": false, "ratio": 1.5, "seen_at": "2024-05-02T00:00:00Z", "ID": "u"})");
  Plain copy = original.clone();
  EXPECT_EQ(copy.toJson(), original.toJson());
  copy.tags.append(models::Text::fromUtf8("c"));
  // Replaces an element instead of adding one, which would show through if the two lists shared
  // their items.
  copy.moments[0] = DateTime();
  copy.data.insert("k", "w");
  copy.maybe.reset();
  EXPECT_EQ(original.tags, QStringList({"a", "b"}));
  EXPECT_EQ(*original.data.find("k"), "v");
  EXPECT_EQ(original.maybe, 4);
  // 10:00 at +02:00 is 08:00 UTC, so this is still the moment that was read, not the default date
  // put into the copy.
  EXPECT_EQ(original.moments[0].toUtcText(), "2024-05-01T08:00:00.000Z");
}

}  // namespace
