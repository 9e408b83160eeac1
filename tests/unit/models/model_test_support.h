#pragma once

#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"

#include <QByteArrayView>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

// The reading time of the tests' dates: 2024-05-01T10:00:00Z.
inline constexpr qint64 kReadingTime = 1'714'557'600'000'000;

// Reads `json` as T and returns what T's writer makes of it, as compact JSON text.
template <class T>
std::string roundTrip(std::string_view json) {
  return T::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size()))).toJson().dump();
}

// The read error of `json` as T, or "" when it reads.
template <class T>
std::string readError(std::string_view json) {
  try {
    T::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
  } catch (const ModelReadError& error) {
    return error.what();
  }
  return "";
}

// Reads `json` with a registry entry; throws ModelReadError.
inline models::AnyModel readEntry(const models::ModelTypeEntry& entry, std::string_view json) {
  return models::readDocumentAs(entry, QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

// The smallest document a type reads: {} with an empty object for every required record.
inline nlohmann::ordered_json smallestDocument(const models::ModelTypeEntry& entry) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (int attempt = 0; attempt < 64; ++attempt) {
    try {
      readEntry(entry, document.dump());
      return document;
    } catch (const ModelReadError& error) {
      if (error.message() != "required record is missing") throw;
      std::string pointer = error.path().substr(1);  // "$.a.b" -> "/a/b"
      for (char& c : pointer)
        if (c == '.') c = '/';
      document[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::object();
    }
  }
  throw std::logic_error("no document found for " + std::string(entry.key));
}
