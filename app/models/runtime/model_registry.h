#pragma once

#include "any_model.h"
#include "json_value.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace models {

// One reader of a registry: under "T" it takes a JSON object and gives a T, under "List<T>"
// it takes a JSON array and gives a std::vector<T>.
struct ModelTypeEntry {
  std::string_view key;
  AnyModel (*read)(JsonValue& value);
};

class ModelRegistry {
 public:
  explicit ModelRegistry(std::vector<ModelTypeEntry> entries);
  const ModelTypeEntry* find(std::string_view key) const;
  const std::vector<ModelTypeEntry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<ModelTypeEntry> entries_;
  std::unordered_map<std::string_view, size_t> index_;
};

// The registry's readers of a registered type T: a T from an object, a std::vector<T> from an
// array. Each is defined in T's generated source, beside the rest of its code.
template <class T>
AnyModel readAny(JsonValue& value);
template <class T>
AnyModel readAnyList(JsonValue& value);

// Parses a whole document and reads it with one registry reader; throws ModelReadError.
AnyModel readDocumentAs(const ModelTypeEntry& entry, JsonText text);

// The readers of plain lists: "List<int>" (numbers truncated), "List<double>", "List<String>".
const std::vector<ModelTypeEntry>& scalarListReaders();

}  // namespace models

// The two registries, built at first use: every entity type and every transfer type, each
// under its own key and its list key.
const models::ModelRegistry& schemaTypes();
const models::ModelRegistry& modelTypes();
