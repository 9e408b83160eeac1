#pragma once

#include "json_value.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace models {

// Stands in for a record type that relations name but no schema defines yet: it keeps the
// JSON object it was read from and writes it back unchanged.
class OpaqueRecordBase {
 public:
  OpaqueRecordBase();
  ~OpaqueRecordBase();
  OpaqueRecordBase(OpaqueRecordBase&&) noexcept;
  OpaqueRecordBase& operator=(OpaqueRecordBase&&) noexcept;

  nlohmann::ordered_json toJson() const;

 protected:
  void readFrom(JsonValue& object);
  void copyFrom(const OpaqueRecordBase& other);

 private:
  std::unique_ptr<nlohmann::ordered_json> json_;
};

template <class Self>
class OpaqueRecord : public OpaqueRecordBase {
 public:
  static Self fromJson(JsonValue& object) {
    Self record;
    record.readFrom(object);
    return record;
  }
  static std::vector<Self> parseList(JsonValue& array) {
    std::vector<Self> out;
    forEachItem(array, [&](JsonValue& item) { out.push_back(fromJson(item)); });
    return out;
  }
  // A copy holding a copy of the JSON object.
  Self clone() const {
    Self record;
    record.copyFrom(*this);
    return record;
  }
};

}  // namespace models
