#pragma once

// What generated readers call: one `read` per field kind. Included by generated sources only.

#include "date_time.h"
#include "json_value.h"
#include "model_enum.h"
#include "model_map.h"
#include "relation_list.h"
#include "text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <type_traits>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace models {

// A field's key against one of the record's keys: a comparison of the literal's fixed length,
// which the compiler makes a few loads rather than a call.
template <std::size_t N>
bool sameKey(std::string_view key, const char (&literal)[N]) {
  return key.size() == N - 1 && std::memcmp(key.data(), literal, N - 1) == 0;
}

// Scalars: a missing value (null) gives the kind's default.
void read(JsonValue& value, QString& out);
void read(JsonValue& value, Text& out);
void read(JsonValue& value, qint64& out);        // any number, truncated toward zero
void readStrict(JsonValue& value, qint64& out);  // integers only
void read(JsonValue& value, double& out);
void read(JsonValue& value, bool& out);
void read(JsonValue& value, DateTime& out);  // null gives the reading time
// Lists of scalars: null gives an empty list; every item must be of the kind.
void read(JsonValue& value, QStringList& out);
void read(JsonValue& value, TextList& out);
void read(JsonValue& value, QList<qint64>& out);
void read(JsonValue& value, QList<double>& out);
void read(JsonValue& value, QList<bool>& out);
void read(JsonValue& value, QList<DateTime>& out);
// An enumeration's wire key, or null.
std::optional<QString> readEnumKey(JsonValue& value);

// A type read from one JSON object.
template <class T>
concept Readable = requires(JsonValue& value) {
  { T::fromJson(value) } -> std::same_as<T>;
};

// A model record: it also reads a JSON array of itself.
template <class T>
concept Record = Readable<T> && requires(JsonValue& value) {
  { T::parseList(value) } -> std::same_as<std::vector<T>>;
};

// A generated record, which reads into an instance made as its reader starts it.
template <class T>
concept ReadableInPlace = Record<T> && requires(JsonValue& value, T& record) { T::readFields(value, record); };

// Makes a record as its in-place reader starts it: `make` gets the constructor's arguments.
template <ReadableInPlace T, class Make>
decltype(auto) startRecord(Make&& make) {
  if constexpr (std::is_constructible_v<T, NullRelations>)
    return make(NullRelations{});
  else
    return make();
}

template <Record T>
void read(JsonValue& value, std::unique_ptr<T>& out) {
  if (isNull(value)) {
    out.reset();
  } else if constexpr (ReadableInPlace<T>) {
    // Read where it stays, rather than read and moved there.
    std::unique_ptr<T> record = startRecord<T>([](auto... start) { return std::make_unique<T>(start...); });
    T::readFields(value, *record);
    out = std::move(record);
  } else {
    out = std::make_unique<T>(T::fromJson(value));
  }
}

// The items of a list are gathered first in a buffer kept per thread (one for each level of
// lists of the same type inside each other), so that the list itself is allocated once, at its
// final size, and holds no spare room.
template <class T>
class ListGatherer {
 public:
  ListGatherer() : pool_(pool()), items_(acquire(pool_)) {}
  ~ListGatherer() {
    items_.clear();
    // A long list's buffer goes; short ones stay for the next list.
    if (items_.capacity() > kKeptItems) std::vector<T>().swap(items_);
    --pool_.depth;
  }
  ListGatherer(const ListGatherer&) = delete;
  ListGatherer& operator=(const ListGatherer&) = delete;

  template <class ReadItem>
  void read(JsonValue& array, ReadItem&& readItem) {
    forEachItem(array, [&](JsonValue& item) { items_.push_back(readItem(item)); });
  }
  // Each item read where it stays in the buffer, rather than read and moved there.
  void readInPlace(JsonValue& array)
    requires ReadableInPlace<T>
  {
    forEachItem(array, [&](JsonValue& item) {
      T::readFields(item, startRecord<T>([&](auto... start) -> T& { return items_.emplace_back(start...); }));
    });
  }
  // `List` is a std::vector<T> or a QList<T>.
  template <class List>
  void moveInto(List& out) {
    out = List(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
  }

 private:
  static constexpr std::size_t kKeptItems = 256;
  struct Pool {
    std::vector<std::unique_ptr<std::vector<T>>> levels;
    std::size_t depth = 0;
  };
  // Looked up once per list: in a shared library each lookup of a thread-local is a call.
  // Hidden, so each library binds its own pool at load instead of searching every library for it.
  [[gnu::visibility("hidden")]] static Pool& pool() {
    thread_local Pool pool;
    return pool;
  }
  static std::vector<T>& acquire(Pool& p) {
    if (p.depth == p.levels.size()) p.levels.push_back(std::make_unique<std::vector<T>>());
    return *p.levels[p.depth++];
  }

  Pool& pool_;
  std::vector<T>& items_;
};

// Through T's own list reader, so that the list machinery of T is compiled once, with T.
template <Record T>
void read(JsonValue& value, std::vector<T>& out) {
  out.clear();
  if (isNull(value)) return;
  out = T::parseList(value);
}

template <Record T>
void read(JsonValue& value, RelationList<T>& out) {
  if (isNull(value)) {
    out.setNull();
    return;
  }
  out.edit() = T::parseList(value);
}

// An entity's "edges", read into its relation object, which holds every relation null until the
// first "edges" key; `read` tells that an object was read (null leaves it to the entity's reader
// to give the relation object with empty lists).
template <Readable E>
void readEdges(JsonValue& value, E& out, bool& read) {
  if (read) out = E(NullRelations{});
  read = !isNull(value);
  if (read) E::readFields(value, out);
}

// A nullable text: null gives null (the kind is looked at only when the value is no string).
void read(JsonValue& value, std::optional<QString>& out);
void read(JsonValue& value, std::optional<Text>& out);

// Nullable fields: null gives null, anything else is read as the non-null kind.
template <class T>
void read(JsonValue& value, std::optional<T>& out) {
  if (isNull(value)) {
    out.reset();
    return;
  }
  T item{};
  read(value, item);
  out = std::move(item);
}

// The nullable scalars ask for their kind first and look for null only when it is not there.
void read(JsonValue& value, std::optional<qint64>& out);
void readStrict(JsonValue& value, std::optional<qint64>& out);
void read(JsonValue& value, std::optional<double>& out);
void read(JsonValue& value, std::optional<bool>& out);
void read(JsonValue& value, std::optional<DateTime>& out);

template <class E>
void readEnum(JsonValue& value, E& out, E fallback) {
  const std::optional<QString> key = readEnumKey(value);
  out = key ? fromKey<E>(*key).value_or(fallback) : fallback;
}

template <ReadableInPlace T>
std::vector<T> readList(JsonValue& value) {
  std::vector<T> out;
  ListGatherer<T> items;
  items.readInPlace(value);
  items.moveInto(out);
  return out;
}

template <Record T>
T readText(JsonText text) {
  std::optional<T> out;
  readDocument(text, [&](JsonValue& root) { out.emplace(T::fromJson(root)); });
  return std::move(*out);
}

template <Record T>
std::vector<T> readListText(JsonText text) {
  std::vector<T> out;
  readDocument(text, [&](JsonValue& root) { out = readList<T>(root); });
  return out;
}

// Map conversion: keys and values converted by the declared types.
// Keys: text stays; a whole-number key is decimal text with an optional sign, else the entry
// is dropped (false).
bool mapKey(std::string_view key, QString& out);
bool mapKey(std::string_view key, qint64& out);
// Values: text takes the text form of any scalar (null gives ""); the other kinds read as
// their fields do, null giving the kind's default.
void readMapValue(JsonValue& value, QString& out);
inline void readMapValue(JsonValue& value, qint64& out) { read(value, out); }
inline void readMapValue(JsonValue& value, double& out) { read(value, out); }
inline void readMapValue(JsonValue& value, DateTime& out) { read(value, out); }

template <Record T>
void readMapValue(JsonValue& value, T& out) {
  out = isNull(value) ? T() : T::fromJson(value);
}

template <class K, class V>
void read(JsonValue& value, ModelMap<K, V>& out);

template <class K, class V>
void readMapValue(JsonValue& value, ModelMap<K, V>& out) {
  read(value, out);
}

template <class K, class V>
void read(JsonValue& value, ModelMap<K, V>& out) {
  out.clear();
  if (isNull(value)) return;
  forEachField(value, [&](std::string_view key, JsonValue& item) {
    V converted{};
    readMapValue(item, converted);  // first, so a wrong value fails even when its key is dropped
    K convertedKey{};
    if (mapKey(key, convertedKey)) out.insert(std::move(convertedKey), std::move(converted));
  });
}

// A map of texts whose every value must be a JSON string (null fails too), taken unchanged.
void readStrict(JsonValue& value, ModelMap<QString, QString>& out);

// `_parseMap`: a JSON object converted to the declared map type.
template <class Map>
Map parseMap(JsonValue& object) {
  Map out;
  read(object, out);
  return out;
}

}  // namespace models
