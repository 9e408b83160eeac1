#pragma once
// How the request-and-parse layer reads an answer body as the type its caller expects: by
// looking the type up in the parse-by-type table (every entry of the two model registries,
// then the plain lists of integers, doubles and texts) under its registry key. RestParser
// itself only decides what an empty answer means.

#include "models/runtime/model_read.h"
#include "models/runtime/model_registry.h"
#include "models/runtime/opaque_record.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace morvik::net {

// An answer of the wrong shape for the expected type, or none where one is required.
class ResponseTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Built at its first use, then only read.
const models::ModelRegistry& parseTable();

template <class T>
concept OpaqueModel = std::is_base_of_v<models::OpaqueRecordBase, T>;

// A reader that does not accept the text throws ModelReadError.
template <class T>
struct ParseByType {
  static T read(models::JsonText json) {
    const std::string key = models::modelTypeKey<T>();
    const models::ModelTypeEntry* entry = parseTable().find(key);
    if (!entry) throw ResponseTypeError("no reader for the expected type " + key);
    return models::readDocumentAs(*entry, json).template take<T>();
  }
};

// Types declared but not defined yet are in no registry; they keep their JSON as it came.
template <OpaqueModel T>
struct ParseByType<T> {
  static T read(models::JsonText json) { return models::readText<T>(json); }
};
template <OpaqueModel T>
struct ParseByType<std::vector<T>> {
  static std::vector<T> read(models::JsonText json) { return models::readListText<T>(json); }
};

}  // namespace morvik::net
