#pragma once

// What generated writers call: one `toJsonValue` per field kind. Included by generated sources
// and by code that turns models into JSON text.

#include "date_time.h"
#include "model_map.h"
#include "relation_list.h"
#include "text.h"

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

// Out of line, so that the many generated writers stay small to compile.
Json toJsonValue(const QString& text);
Json toJsonValue(const Text& text);
Json toJsonValue(qint64 number);
Json toJsonValue(double number);
Json toJsonValue(bool value);
Json toJsonValue(const DateTime& date);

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

Json nullValue();

template <class T>
Json toJsonValue(const std::optional<T>& value) {
  return value ? toJsonValue(*value) : nullValue();
}

template <Writable T>
Json toJsonValue(const std::unique_ptr<T>& record) {
  return record ? record->toJson() : nullValue();
}

Json emptyArray(size_t capacity);
void append(Json& array, Json item);

template <class List>
Json arrayOf(const List& items) {
  Json array = emptyArray(static_cast<size_t>(items.size()));
  for (const auto& item : items) append(array, toJsonValue(item));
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
  return relation.isNull() ? nullValue() : arrayOf(relation.items());
}

inline std::string mapKeyText(const QString& key) { return utf8(key); }
inline std::string mapKeyText(qint64 key) { return std::to_string(key); }

// While one lives, writers on this thread put "***" in place of every non-null secret field
// (passwords, tokens, codes): for output that people read.
class SecretRedaction {
 public:
  SecretRedaction();
  ~SecretRedaction();
  SecretRedaction(const SecretRedaction&) = delete;
  SecretRedaction& operator=(const SecretRedaction&) = delete;

 private:
  bool previous_;
};

// Builds a record's object; keys arrive in declaration order and are unique.
class ObjectWriter {
 public:
  explicit ObjectWriter(size_t fieldCount);
  void add(const char* key, Json value);
  void add(std::string key, Json value);
  void addSecret(const char* key, Json value);  // redacted under a SecretRedaction
  Json take();

 private:
  Json json_;
};

template <class K, class V>
Json toJsonValue(const ModelMap<K, V>& map) {
  ObjectWriter out(map.size());
  for (size_t i = 0; i < map.size(); ++i) out.add(mapKeyText(map.keyAt(i)), toJsonValue(map.valueAt(i)));
  return out.take();
}

}  // namespace models
