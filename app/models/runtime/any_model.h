#pragma once

#include <QList>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace models {

// The registry key of a type: "User" for a model type, "List<User>" for a list of it, and
// "List<int>", "List<double>", "List<String>" for the scalar lists.
template <class T>
struct ModelTypeKey {
  static std::string key() { return std::string(T::kModelName); }
};
template <class T>
struct ModelTypeKey<std::vector<T>> {
  static std::string key() { return "List<" + ModelTypeKey<T>::key() + ">"; }
};
template <>
struct ModelTypeKey<QList<qint64>> {
  static std::string key() { return "List<int>"; }
};
template <>
struct ModelTypeKey<QList<double>> {
  static std::string key() { return "List<double>"; }
};
template <>
struct ModelTypeKey<QStringList> {
  static std::string key() { return "List<String>"; }
};

template <class T>
std::string modelTypeKey() {
  return ModelTypeKey<T>::key();
}

// What a registry reader gives: one value of the registered type, known by its key.
class AnyModel {
 public:
  // Defined in any_model_make.h (it needs the writers). Hidden: each library keeps its own
  // table of operations (nothing compares them), bound at load without a symbol search.
  template <class T>
  [[gnu::visibility("hidden")]] static AnyModel of(T value);

  AnyModel(AnyModel&& other) noexcept;
  AnyModel& operator=(AnyModel&& other) noexcept;
  AnyModel(const AnyModel&) = delete;
  AnyModel& operator=(const AnyModel&) = delete;
  ~AnyModel();

  const std::string& typeKey() const { return key_; }
  nlohmann::ordered_json toJson() const;
  // A deep copy of the value, under the same key.
  AnyModel clone() const;

  // The value as T; throws std::logic_error when T is not the type that was read.
  template <class T>
  T take() && {
    if (key_ != modelTypeKey<T>()) throw std::logic_error("AnyModel holds " + key_ + ", not " + modelTypeKey<T>());
    return std::move(*static_cast<T*>(value_));
  }

 private:
  struct Operations {
    void (*destroy)(void* value);
    nlohmann::ordered_json (*toJson)(const void* value);
    void* (*clone)(const void* value);
  };
  AnyModel(void* value, const Operations* operations, std::string key)
      : value_(value), operations_(operations), key_(std::move(key)) {}

  void* value_ = nullptr;
  const Operations* operations_ = nullptr;
  std::string key_;
};

}  // namespace models
