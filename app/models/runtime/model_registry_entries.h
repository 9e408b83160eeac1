#pragma once

// Registry entries of generated types; included by the generated registry source.

#include "any_model_make.h"
#include "model_registry.h"

namespace models {

template <class T>
ModelTypeEntry recordEntry(std::string_view key) {
  return {key, [](JsonValue& value) { return AnyModel::of(T::fromJson(value)); }};
}

template <class T>
ModelTypeEntry listEntry(std::string_view key) {
  return {key, [](JsonValue& value) { return AnyModel::of(T::parseList(value)); }};
}

}  // namespace models
