// The shared empty relation list, edited by code of another shared library (as the app's screens
// edit the lists the models library read).
#include "models/node.h"
#include "relation_probe/relation_list_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedEmptyRelation, AnotherLibraryEditsItsOwnList) {
  // Read without "edges", its lists are the shared empty one.
  Node read = Node::fromJsonText(R"({"id": 1})");
  ASSERT_FALSE(read.edges.children.isNull());
  ASSERT_TRUE(read.edges.children.items().empty());

  relation_probe::appendChildThroughLibrary(read.edges.children, Node::fromJsonText(R"({"id": 2})"));

  ASSERT_EQ(read.edges.children.size(), 1u);
  EXPECT_EQ(read.edges.children.items().front().id, 2);
  // Every other empty list stays empty: the edit did not write into the shared constant.
  EXPECT_TRUE(RelationList<Node>::empty().items().empty());
  EXPECT_TRUE(Node::fromJsonText(R"({"id": 3})").edges.children.items().empty());
}

}  // namespace
