/*
 * Keeps a JSON object as an ordered tree, without declared field types. readFrom checks the kind,
 * then has convert copy the parsed value recursively; toJson and copyFrom work with deep copies of
 * the tree.
 */
#include "opaque_record.h"

#include "json_value_impl.h"

#include <nlohmann/json.hpp>

namespace models {

namespace {

using Json = nlohmann::ordered_json;
using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;

// Nested values are converted inside the callback that delivers them, because the parser moves
// forward through the text.
Json convert(JsonValue& value) {
  switch (value.type()) {
    case json_type::null:
      return nullptr;
    case json_type::boolean:
      return value.get(value.value.get_bool());
    case json_type::string:
      return std::string(value.get(value.value.get_string()));
    case json_type::number:
      switch (value.get(value.value.get_number_type())) {
        case number_type::signed_integer: {
          int64_t number = 0;
          // The error code is tested directly, so a number out of range goes on to the fallback
          // instead of failing.
          if (value.value.get_int64().get(number) == simdjson::SUCCESS) return number;
          return value.get(value.value.get_double());  // beyond 64 bits: kept as a real
        }
        case number_type::unsigned_integer: {
          uint64_t number = 0;
          // 9223372036854775808, one above the signed maximum, is kept exactly here.
          if (value.value.get_uint64().get(number) == simdjson::SUCCESS) return number;
          return value.get(value.value.get_double());  // beyond 64 bits: kept as a real
        }
        case number_type::floating_point_number:
          return value.get(value.value.get_double());
      }
      break;
    case json_type::array: {
      Json array = Json::array();
      forEachItem(value, [&](JsonValue& item) { array.push_back(convert(item)); });
      return array;
    }
    case json_type::object: {
      Json object = Json::object();
      auto& fields = object.get_ref<Json::object_t&>();
      // Fields keep the order of the text, and repeated keys are all kept, since appending skips
      // the search for an equal one.
      forEachField(value, [&](std::string_view key, JsonValue& field) { fields.emplace_back(key, convert(field)); });
      return object;
    }
  }
  // A number type that no case names also ends here, through the break.
  value.failKind("a JSON value");
}

}  // namespace

OpaqueRecordBase::OpaqueRecordBase() : json_(std::make_unique<Json>(Json::object())) {}
OpaqueRecordBase::~OpaqueRecordBase() = default;
OpaqueRecordBase::OpaqueRecordBase(OpaqueRecordBase&&) noexcept = default;
OpaqueRecordBase& OpaqueRecordBase::operator=(OpaqueRecordBase&&) noexcept = default;

// A moved-from record has no tree and is written as an empty object.
Json OpaqueRecordBase::toJson() const { return json_ ? *json_ : Json::object(); }

void OpaqueRecordBase::copyFrom(const OpaqueRecordBase& other) { *json_ = other.toJson(); }

void OpaqueRecordBase::readFrom(JsonValue& object) {
  if (object.type() != json_type::object) object.failKind("an object");
  *json_ = convert(object);
}

}  // namespace models
