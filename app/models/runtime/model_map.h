#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// A map field of a model type: keys in the order first stored; storing an existing key
// replaces its value in place. Keys and values are kept apart so that the value type may be
// a record declared later.
template <class K, class V>
class ModelMap {
 public:
  std::size_t size() const { return keys_.size(); }
  bool isEmpty() const { return keys_.empty(); }
  const K& keyAt(std::size_t i) const { return keys_[i]; }
  const V& valueAt(std::size_t i) const { return values_[i]; }
  V& valueAt(std::size_t i) { return values_[i]; }
  const std::vector<K>& keys() const { return keys_; }

  const V* find(const K& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i] == key) return &values_[i];
    return nullptr;
  }
  V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }

  V& insert(K key, V value) {
    if (V* existing = find(key)) return *existing = std::move(value);
    keys_.push_back(std::move(key));
    values_.push_back(std::move(value));
    return values_.back();
  }
  // A copy whose values are made by `copy` (record values are move-only).
  template <class F>
  ModelMap copied(F&& copy) const {
    ModelMap out;
    out.keys_ = keys_;
    out.values_.reserve(values_.size());
    for (const V& value : values_) out.values_.push_back(copy(value));
    return out;
  }
  void clear() {
    keys_.clear();
    values_.clear();
  }

 private:
  std::vector<K> keys_;
  std::vector<V> values_;
};
