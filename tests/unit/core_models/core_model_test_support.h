#pragma once

#include "models/runtime/model_read_error.h"

#include <QByteArrayView>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// Small helpers shared by the tests of the core model records.
namespace core_test {

using Json = nlohmann::ordered_json;

// The reading time of the tests' dates: 2025-03-07T08:05:09.120Z.
inline constexpr qint64 kReadingTime = 1'741'334'709'120'000;

template <class T>
T read(std::string_view json) {
  return T::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

// The JSON path of the read error, or "" when the read succeeds.
template <class T>
std::string failurePath(std::string_view json) {
  try {
    read<T>(json);
  } catch (const ModelReadError& error) {
    return error.path();
  }
  return {};
}

template <class T>
bool readFails(std::string_view json) {
  try {
    read<T>(json);
  } catch (const ModelReadError&) {
    return true;
  }
  return false;
}

inline std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// How many values of the object are null, empty arrays, and anything else.
struct ValueCounts {
  int nulls = 0;
  int emptyArrays = 0;
  int others = 0;
  bool operator==(const ValueCounts&) const = default;
};

inline ValueCounts countValues(const Json& object) {
  ValueCounts counts;
  for (const auto& item : object.items()) {
    if (item.value().is_null())
      ++counts.nulls;
    else if (item.value().is_array() && item.value().empty())
      ++counts.emptyArrays;
    else
      ++counts.others;
  }
  return counts;
}

}  // namespace core_test
