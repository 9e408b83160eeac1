#pragma once

// What generated `clone()` functions call: one `cloneValue` per field kind. Records are
// move-only, so a deep copy goes member by member; everything else is copied as it is (Qt's
// strings and lists share their data until one side changes).

#include "model_map.h"
#include "relation_list.h"

#include <concepts>
#include <memory>
#include <vector>

namespace models {

template <class T>
concept Cloneable = requires(const T& value) {
  { value.clone() } -> std::same_as<T>;
};

// Declared up front so that each overload sees the others, whatever nests in what.
template <Cloneable T>
T cloneValue(const T& record);
template <class T>
requires(!Cloneable<T>) T cloneValue(const T& value);
template <class T>
std::unique_ptr<T> cloneValue(const std::unique_ptr<T>& record);
template <Cloneable T>
std::vector<T> cloneValue(const std::vector<T>& items);
template <class T>
RelationList<T> cloneValue(const RelationList<T>& relation);
template <class K, class V>
ModelMap<K, V> cloneValue(const ModelMap<K, V>& map);

template <Cloneable T>
T cloneValue(const T& record) {
  return record.clone();
}

// Scalars, dates, enums, optionals of them and lists of scalars.
template <class T>
requires(!Cloneable<T>) T cloneValue(const T& value) { return value; }

template <class T>
std::unique_ptr<T> cloneValue(const std::unique_ptr<T>& record) {
  return record ? std::make_unique<T>(cloneValue(*record)) : nullptr;
}

template <Cloneable T>
std::vector<T> cloneValue(const std::vector<T>& items) {
  std::vector<T> out;
  out.reserve(items.size());
  for (const T& item : items) out.push_back(cloneValue(item));
  return out;
}

template <class T>
RelationList<T> cloneValue(const RelationList<T>& relation) {
  return relation.copied([](const T& item) { return cloneValue(item); });
}

template <class K, class V>
ModelMap<K, V> cloneValue(const ModelMap<K, V>& map) {
  return map.copied([](const V& value) { return cloneValue(value); });
}

}  // namespace models
