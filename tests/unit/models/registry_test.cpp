// The two type registries and the plain list readers.
#include "model_test_support.h"
#include "models/runtime/model_registry.h"
#include "models/user.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using models::AnyModel;
using models::ModelRegistry;
using nlohmann::ordered_json;

// An unknown key throws std::logic_error rather than ModelReadError, so a misspelt key cannot
// satisfy a test that expects a read error.
AnyModel readAs(const ModelRegistry& registry, std::string_view key, std::string_view json) {
  const models::ModelTypeEntry* entry = registry.find(key);
  if (!entry) throw std::logic_error("not registered: " + std::string(key));
  return models::readDocumentAs(*entry, QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

TEST(Registries, EveryTypeHasItsRecordAndListEntry) {
  for (const ModelRegistry* registry : {&schemaTypes(), &modelTypes()}) {
    std::set<std::string> records;
    std::set<std::string> lists;
    for (const auto& entry : registry->entries()) {
      const std::string key(entry.key);
      if (key.starts_with("List<"))
        lists.insert(key.substr(5, key.size() - 6));
      else
        records.insert(key);
    }
    EXPECT_EQ(records, lists);
    // The sets swallow repeated keys, so equal sets alone would not reveal a duplicate entry; the
    // size does.
    EXPECT_EQ(registry->size(), records.size() * 2);
  }
  // No key may be in both registries. A lookup that tries one and then the other, as entryFor in
  // the case tables does, therefore finds the same entry in either order.
  for (const auto& entry : schemaTypes().entries()) EXPECT_EQ(modelTypes().find(entry.key), nullptr) << entry.key;
  for (const char* key :
       {"User", "List<User>", "FcmToken", "UserRequest", "Setting", "IpAddress", "UserAccountDeletion"})
    EXPECT_NE(schemaTypes().find(key), nullptr) << key;
  for (const char* key : {"UserPatch", "UserPost", "PasswortPatch", "UserPasswordResetResponse", "TokenError", "Fcm",
                          "V2FcmToken", "List<V2FcmToken>"})
    EXPECT_NE(modelTypes().find(key), nullptr) << key;
  EXPECT_EQ(schemaTypes().find("UserEdges"), nullptr);  // relation objects are not registered
}

// Each type counts twice, once as a record and once as a list. Adding or removing a type means
// changing its number here.
TEST(Registries, HoldEveryModelTypeOfTheSystem) {
  EXPECT_EQ(schemaTypes().size(), 2u * 248);
  EXPECT_EQ(modelTypes().size(), 2u * 188);
}

TEST(Registries, EntityTypesAreInAlphabeticalOrder) {
  std::vector<std::string> names;
  // List keys are left out because they would all sort under "List<" and hide the order of the
  // types themselves.
  for (const auto& entry : schemaTypes().entries())
    if (!entry.key.starts_with("List<")) names.emplace_back(entry.key);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(Registries, RecordAndListReaders) {
  std::vector<User> users =
      readAs(schemaTypes(), "List<User>", R"([{"id": "a"}, {"id": "b"}])").take<std::vector<User>>();
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[1].id, "b");
  EXPECT_EQ(readAs(schemaTypes(), "User", R"({"id": "a"})").take<User>().id, "a");
  EXPECT_THROW(readAs(schemaTypes(), "User", "[]"), ModelReadError);
  EXPECT_THROW(readAs(schemaTypes(), "List<User>", "{}"), ModelReadError);
  // The read itself succeeds, since {} is a valid User; it is take() that throws, because the
  // result holds a User and not a list.
  EXPECT_THROW(readAs(schemaTypes(), "User", "{}").take<std::vector<User>>(), std::logic_error);
}

// The smallest document leaves most fields to their defaults. Its first writing spells them out,
// and reading that text again must give the same JSON, both alone and twice in a list.
TEST(Registries, ReadWriteReadKeepsEveryType) {
  const ScopedDateTimeClock clock(1'714'557'600'000'000);
  for (const ModelRegistry* registry : {&schemaTypes(), &modelTypes()}) {
    for (const auto& entry : registry->entries()) {
      if (entry.key.starts_with("List<")) continue;
      ordered_json document = smallestDocument(entry);
      std::vector<ordered_json> documents{document};
      // Entity types are also read with an empty "edges" object, so its relations are written and
      // read back too.
      if (registry == &schemaTypes()) {
        document["edges"] = ordered_json::object();
        documents.push_back(document);
      }
      for (const ordered_json& input : documents) {
        const std::string text = input.dump();
        const ordered_json once = readAs(*registry, entry.key, text).toJson();
        const std::string onceText = once.dump();
        EXPECT_EQ(readAs(*registry, entry.key, onceText).toJson(), once) << entry.key << " from " << text;
        const std::string list = "[" + onceText + "," + onceText + "]";
        const std::string listKey = "List<" + std::string(entry.key) + ">";
        EXPECT_EQ(readAs(*registry, listKey, list).toJson(), ordered_json::array({once, once})) << listKey;
      }
    }
  }
}

TEST(Registries, PlainListReaders) {
  const auto& readers = models::scalarListReaders();
  // Stops here on a wrong count, as the reads below pick readers by position: 0 for whole numbers,
  // 1 for reals, 2 for text.
  ASSERT_EQ(readers.size(), 3u);
  const auto read = [&](size_t i, std::string_view json) {
    return models::readDocumentAs(readers[i], QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
  };
  // Fractions are cut toward zero, so -2.9 gives -2, not -3.
  EXPECT_EQ(read(0, "[1, 2.9, -2.9]").take<QList<qint64>>(), QList<qint64>({1, 2, -2}));
  EXPECT_EQ(read(1, "[1, 2.5]").toJson().dump(), "[1.0,2.5]");
  EXPECT_EQ(read(2, R"(["a", "b"])").take<QStringList>(), QStringList({"a", "b"}));
  // Text lists are stricter than text maps: a number among the strings is an error and is not
  // turned into text.
  EXPECT_THROW(read(2, R"(["a", 1])"), ModelReadError);
  EXPECT_THROW(read(0, "{}"), ModelReadError);
  EXPECT_EQ(readers[2].key, "List<String>");
}

}  // namespace
