#pragma once

// Checks of deep copies that work on any registry, so that the app's types and the test-only
// types go through the same ones.

#include "models/runtime/model_registry.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace clone_checks {

// A document that the type reads with as few default values as it can: starting from the
// smallest document, each value that the writer gives as a default (null, "", 0, false, [], {})
// is replaced by the first candidate that the type reads and writes back differently. Values
// nested deeper than `maxDepth` keys stay as they are.
nlohmann::ordered_json richDocument(const models::ModelTypeEntry& entry, std::size_t maxDepth);

// Reads `document` with `entry`, copies it, drops the original and expects the copy to write
// what the original wrote.
void expectCopyWritesTheSame(const models::ModelTypeEntry& entry, const nlohmann::ordered_json& document,
                             const std::string& label);

// The check above for every type of a registry and its list, on a rich document, on the
// smallest one, and for an entity also with "edges": {} (every relation null).
void expectEveryTypeCopies(const models::ModelRegistry& registry, bool entities);

}  // namespace clone_checks
