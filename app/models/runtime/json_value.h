#pragma once

#include "json_text.h"

#include <string_view>
#include <type_traits>
#include <utility>

// The reading side of the model runtime, without the parser's headers: generated readers see
// values only through these calls.
namespace models {

// One value of the document being read, with its JSON path. Defined by the runtime.
class JsonValue;

inline constexpr int kMaxNestingDepth = 256;

using FieldVisitor = void (*)(void* visitor, std::string_view key, JsonValue& value);
using ItemVisitor = void (*)(void* visitor, JsonValue& item);
using DocumentReader = void (*)(void* reader, JsonValue& root);

// Visits the fields of an object in document order; anything else fails the read.
void forEachFieldOf(JsonValue& object, FieldVisitor visit, void* visitor);
// Visits the items of an array in order; anything else fails the read.
void forEachItemOf(JsonValue& array, ItemVisitor visit, void* visitor);
// Parses a whole JSON document (an object or an array) and hands its root to `read`.
void readDocumentWith(JsonText text, DocumentReader read, void* reader);

bool isNull(JsonValue& value);
// Fails the read: `key` of the object being read is missing (a required record).
[[noreturn]] void failMissing(JsonValue& object, std::string_view key);
// Logs `message` at warning level: `key` of the object being read is missing or null.
void warnMissing(JsonValue& object, std::string_view key, const char* message);

template <class F>
void forEachField(JsonValue& object, F&& visit) {
  forEachFieldOf(
      object,
      [](void* f, std::string_view key, JsonValue& value) {
        (*static_cast<std::remove_reference_t<F>*>(f))(key, value);
      },
      &visit);
}

template <class F>
void forEachItem(JsonValue& array, F&& visit) {
  forEachItemOf(
      array, [](void* f, JsonValue& item) { (*static_cast<std::remove_reference_t<F>*>(f))(item); }, &visit);
}

template <class F>
void readDocument(JsonText text, F&& read) {
  readDocumentWith(
      text, [](void* f, JsonValue& root) { (*static_cast<std::remove_reference_t<F>*>(f))(root); }, &read);
}

}  // namespace models
