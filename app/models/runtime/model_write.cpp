/*
 * Turns scalars and records into JSON values, filling arrays and objects through the containers
 * inside them. ObjectWriter gathers one record's fields until take() moves the object out, so a
 * writer serves once. A per-thread flag, set while a SecretRedaction lives, decides whether
 * addSecret hides values.
 */
#include "model_write.h"

namespace models {

namespace {
thread_local bool redactingSecrets = false;
}  // namespace

// The earlier state is kept so that an inner redaction, on ending, leaves an outer one in force.
SecretRedaction::SecretRedaction() : previous_(redactingSecrets) { redactingSecrets = true; }
SecretRedaction::~SecretRedaction() { redactingSecrets = previous_; }

std::string utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

Json toJsonValue(const QString& text) { return utf8(text); }
Json toJsonValue(const Text& text) { return std::string(text.utf8()); }
Json toJsonValue(qint64 number) { return static_cast<std::int64_t>(number); }
Json toJsonValue(double number) { return number; }
Json toJsonValue(bool value) { return value; }
Json toJsonValue(const DateTime& date) { return date.toUtcTextUtf8(); }
Json nullValue() { return nullptr; }

Json emptyArray(size_t capacity) {
  Json array = Json::array();
  array.get_ref<Json::array_t&>().reserve(capacity);
  return array;
}

void append(Json& array, Json item) { array.get_ref<Json::array_t&>().push_back(std::move(item)); }

ObjectWriter::ObjectWriter(size_t fieldCount) : json_(Json::object()) {
  json_.get_ref<Json::object_t&>().reserve(fieldCount);
}

void ObjectWriter::add(const char* key, Json value) {
  // Appends without looking for an equal key, so a repeated one would be stored twice.
  json_.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

void ObjectWriter::add(std::string key, Json value) {
  json_.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value));
}

void ObjectWriter::addSecret(const char* key, Json value) {
  // Null stays null, so the output still shows that a secret is unset.
  add(key, redactingSecrets && !value.is_null() ? Json("***") : std::move(value));
}

Json ObjectWriter::take() { return std::move(json_); }

}  // namespace models
