/*
 * Moves a value to the heap and pairs it with one static table per type, whose captureless
 * functions delete, write and clone it through a void pointer.
 */
#pragma once

#include "any_model.h"
#include "model_clone.h"
#include "model_write.h"

namespace models {

template <class T>
AnyModel AnyModel::of(T value) {
  static constexpr Operations operations{
      [](void* held) { delete static_cast<T*>(held); },
      [](const void* held) { return toJsonValue(*static_cast<const T*>(held)); },
      [](const void* held) -> void* { return new T(cloneValue(*static_cast<const T*>(held))); },
  };
  return AnyModel(new T(std::move(value)), &operations, modelTypeKey<T>());
}

}  // namespace models
