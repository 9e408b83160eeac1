#pragma once

// The property every model reader keeps, whatever bytes it is given: it reads the document or
// throws ModelReadError, and what it writes reads back to the same JSON.

#include "models/runtime/model_registry.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace models::fuzz {

// Every reader of the registries in a fixed order: entities, transfers, then the plain lists.
// Built from the registries, so the types of every area are in it.
const std::vector<const ModelTypeEntry*>& fuzzEntries();
// The position of `key` in fuzzEntries(), or -1.
int entryIndexOf(std::string_view key);

// An input: its first two bytes (little-endian, modulo the number of entries) pick the
// reader, the rest is the document.
inline constexpr std::size_t kSelectorBytes = 2;
std::string makeInput(std::size_t entryIndex, std::string_view document);
std::size_t entryIndexOfInput(std::string_view input);
const ModelTypeEntry& entryOf(std::string_view input);
std::string_view documentOf(std::string_view input);

// A written model that does not read back to what was written.
class PropertyViolation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class Outcome { read, rejected };

// Reads the input's document with its reader at a fixed reading time; a ModelReadError makes
// it `rejected`. Throws PropertyViolation when the written JSON does not read back to the same
// JSON, or when a copy writes differently; any other exception is a fault and escapes.
Outcome checkInput(std::string_view input);

// The input as text for a failure message: the reader's key and the document, escaped and
// cut to `limit` bytes.
std::string describeInput(std::string_view input, std::size_t limit = 400);

}  // namespace models::fuzz
