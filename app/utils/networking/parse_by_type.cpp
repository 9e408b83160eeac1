/*
 * Joins the reader lists into one registry inside a function-local static: the first caller builds
 * it, and callers arriving meanwhile wait until it is complete.
 */
#include "parse_by_type.h"

namespace morvik::net {

const models::ModelRegistry& parseTable() {
  static const models::ModelRegistry table = [] {
    std::vector<models::ModelTypeEntry> entries = schemaTypes().entries();
    for (const auto* readers : {&modelTypes().entries(), &models::scalarListReaders()}) {
      entries.insert(entries.end(), readers->begin(), readers->end());
    }
    return models::ModelRegistry(std::move(entries));
  }();
  return table;
}

}  // namespace morvik::net
