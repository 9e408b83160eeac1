#pragma once

#include "models/runtime/model_read_error.h"

#include <QByteArrayView>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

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
