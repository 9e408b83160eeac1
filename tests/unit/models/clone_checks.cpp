/*
 * Checks that a cloned model writes the same JSON as its original, for the types in a registry. To
 * give a copy something to lose, a small document is first enriched: default values in its written
 * form are replaced by candidates, and the type's own reader decides which are kept. The copies
 * are then compared for the rich document, the smallest one and a list of both.
 */
#include "clone_checks.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace clone_checks {

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

// What may stand in for a default value; the type's reader decides which one fits.
std::vector<Json> candidatesFor(const Json& value) {
  // An empty result means that the value is not a default, which collectDefaults relies on. A
  // candidate may itself be a default, such as the empty object for null; a later round then fills
  // it.
  const Json date = "2026-03-07T08:05:09.120Z";
  if (value.is_null())
    return {date,
            7,
            true,
            Json::object(),
            Json::array({date}),
            Json::array({7}),
            Json::array({true}),
            Json::array({Json::object()})};
  if (value == "") return {"x"};
  if (value.is_number() && value == 0) return {7};
  if (value == false) return {true};
  if (value.is_array() && value.empty())
    return {Json::array({date}), Json::array({7}), Json::array({true}), Json::array({Json::object()})};
  if (value.is_object() && value.empty()) return {Json{{"1", date}}, Json{{"1", 7}}, Json{{"1", Json::object()}}};
  return {};
}

void collectDefaults(const Json& value, const Pointer& at, std::size_t depth, std::size_t maxDepth,
                     std::vector<Pointer>& out) {
  // A default is recorded and not entered. Values at maxDepth are still recorded, but nothing
  // below them is.
  if (!candidatesFor(value).empty()) {
    out.push_back(at);
    return;
  }
  if (depth == maxDepth || !value.is_structured()) return;
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) collectDefaults(value[i], at / i, depth + 1, maxDepth, out);
  } else {
    for (const auto& [key, item] : value.items()) collectDefaults(item, at / key, depth + 1, maxDepth, out);
  }
}

std::optional<Json> writtenFrom(const models::ModelTypeEntry& entry, const Json& document) {
  try {
    return readEntry(entry, document.dump()).toJson();
  } catch (const ModelReadError&) {
    // Only a refused document counts as no result; other exceptions pass through.
    return std::nullopt;
  }
}

}  // namespace

Json richDocument(const models::ModelTypeEntry& entry, std::size_t maxDepth) {
  Json document = smallestDocument(entry);
  // Each round reaches one level further into what the previous round filled in.
  for (std::size_t round = 0; round <= maxDepth; ++round) {
    // The dereference relies on document being readable: it starts as the smallest one and is
    // replaced only by trials that were read.
    const Json written = *writtenFrom(entry, document);
    std::vector<Pointer> defaults;
    collectDefaults(written, Pointer(), 0, maxDepth, defaults);
    bool changed = false;
    for (const Pointer& at : defaults) {
      for (const Json& candidate : candidatesFor(written[at])) {
        Json trial = document;
        // Writing through the pointer creates a field that the output has but the document lacks.
        trial[at] = candidate;
        const std::optional<Json> result = writtenFrom(entry, trial);
        // Being readable is not enough, as a reader may ignore the candidate; the written value
        // must have changed.
        if (result && result->contains(at) && (*result)[at] != written[at]) {
          document = std::move(trial);
          changed = true;
          break;
        }
      }
    }
    if (!changed) break;
  }
  return document;
}

void expectCopyWritesTheSame(const models::ModelTypeEntry& entry, const Json& document, const std::string& label) {
  std::optional<models::AnyModel> original(readEntry(entry, document.dump()));
  // The expected text is taken before cloning, while the original is still alive.
  const Json written = original->toJson();
  const models::AnyModel copy = original->clone();
  original.reset();  // the copy owns everything it holds
  EXPECT_EQ(copy.typeKey(), entry.key) << label;
  EXPECT_EQ(copy.toJson(), written) << label;
}

void expectEveryTypeCopies(const models::ModelRegistry& registry, bool entities) {
  for (const auto& entry : registry.entries()) {
    // Lists are covered through their element type below, which must have a list entry.
    if (entry.key.starts_with("List<")) continue;
    const std::string key(entry.key);
    const models::ModelTypeEntry* list = registry.find("List<" + key + ">");
    ASSERT_NE(list, nullptr) << key;
    const Json rich = richDocument(entry, 3);
    Json smallest = smallestDocument(entry);
    expectCopyWritesTheSame(entry, rich, key + " (rich) from " + rich.dump());
    expectCopyWritesTheSame(entry, smallest, key + " (smallest)");
    expectCopyWritesTheSame(*list, Json::array({rich, smallest}), std::string(list->key));
    if (entities) {
      // Changed only now, since the checks above need the smallest document as it was.
      smallest["edges"] = Json::object();
      expectCopyWritesTheSame(entry, smallest, key + " (null relations)");
    }
  }
}

}  // namespace clone_checks
