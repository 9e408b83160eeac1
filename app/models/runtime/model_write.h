#pragma once

// What generated writers call: one `toJsonValue` per field kind. Included by generated sources
// and by code that turns models into JSON text.

#include "date_time.h"
#include "model_map.h"
#include "relation_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace models {

using Json = nlohmann::ordered_json;

std::string utf8(const QString& text);

inline Json toJsonValue(const QString& text) { return utf8(text); }
inline Json toJsonValue(qint64 number) { return static_cast<std::int64_t>(number); }
inline Json toJsonValue(double number) { return number; }
inline Json toJsonValue(bool value) { return value; }
inline Json toJsonValue(const DateTime& date) { return date.toUtcTextUtf8(); }

template <class T>
concept Writable = requires(const T& value) {
  { value.toJson() } -> std::same_as<Json>;
};

// Declared up front so that each overload sees the others, whatever nests in what.
template <Writable T>
Json toJsonValue(const T& record);
template <class E>
requires std::is_enum_v<E> Json toJsonValue(E value);
template <class T>
Json toJsonValue(const std::optional<T>& value);
template <Writable T>
Json toJsonValue(const std::unique_ptr<T>& record);
template <class T>
Json toJsonValue(const QList<T>& items);
template <Writable T>
Json toJsonValue(const std::vector<T>& items);
template <Writable T>
Json toJsonValue(const RelationList<T>& relation);
template <class K, class V>
Json toJsonValue(const ModelMap<K, V>& map);

template <Writable T>
Json toJsonValue(const T& record) {
  return record.toJson();
}

template <class E>
requires std::is_enum_v<E> Json toJsonValue(E value) { return utf8(key(value)); }

template <class T>
Json toJsonValue(const std::optional<T>& value) {
  return value ? toJsonValue(*value) : Json(nullptr);
}

template <Writable T>
Json toJsonValue(const std::unique_ptr<T>& record) {
  return record ? record->toJson() : Json(nullptr);
}

template <class List>
Json arrayOf(const List& items) {
  Json array = Json::array();
  auto& out = array.get_ref<Json::array_t&>();
  out.reserve(static_cast<size_t>(items.size()));
  for (const auto& item : items) out.push_back(toJsonValue(item));
  return array;
}

template <class T>
Json toJsonValue(const QList<T>& items) {
  return arrayOf(items);
}

template <Writable T>
Json toJsonValue(const std::vector<T>& items) {
  return arrayOf(items);
}

template <Writable T>
Json toJsonValue(const RelationList<T>& relation) {
  return relation.isNull() ? Json(nullptr) : arrayOf(relation.items());
}

inline std::string mapKeyText(const QString& key) { return utf8(key); }
inline std::string mapKeyText(qint64 key) { return std::to_string(key); }

template <class K, class V>
Json toJsonValue(const ModelMap<K, V>& map) {
  Json object = Json::object();
  auto& out = object.get_ref<Json::object_t&>();
  out.reserve(map.size());
  for (size_t i = 0; i < map.size(); ++i) out.emplace_back(mapKeyText(map.keyAt(i)), toJsonValue(map.valueAt(i)));
  return object;
}

// Builds a record's object; keys arrive in declaration order and are unique.
class ObjectWriter {
 public:
  explicit ObjectWriter(size_t fieldCount) : json_(Json::object()) {
    json_.get_ref<Json::object_t&>().reserve(fieldCount);
  }
  void add(const char* key, Json value) { json_.get_ref<Json::object_t&>().emplace_back(key, std::move(value)); }
  Json take() { return std::move(json_); }

 private:
  Json json_;
};

}  // namespace models
