#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <utility>
#include <vector>

// A map field of a model type: keys in the order first stored; storing an existing key
// replaces its value in place. Keys and values are kept apart so that the value type may be
// a record declared later. Past a few keys, lookups go through an open-addressing index of
// positions beside the vectors, so that reading a map of n keys takes time linear in n.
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
    const std::size_t position = positionOf(key);
    return position == kAbsent ? nullptr : &values_[position];
  }
  V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }

  V& insert(K key, V value) {
    if (V* existing = find(key)) return *existing = std::move(value);
    keys_.push_back(std::move(key));
    values_.push_back(std::move(value));
    indexLast();
    return values_.back();
  }
  // A copy whose values are made by `copy` (record values are move-only).
  template <class F>
  ModelMap copied(F&& copy) const {
    ModelMap out;
    out.keys_ = keys_;
    out.slots_ = slots_;
    out.values_.reserve(values_.size());
    for (const V& value : values_) out.values_.push_back(copy(value));
    return out;
  }
  void clear() {
    keys_.clear();
    values_.clear();
    slots_.clear();
  }

 private:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  // Up to this many keys a scan is faster than hashing, and the index stays unallocated.
  static constexpr std::size_t kScannedKeys = 8;

  std::size_t slotOf(const K& key) const {
    return static_cast<std::size_t>(qHash(key, QHashSeed::globalSeed())) & (slots_.size() - 1);
  }

  std::size_t positionOf(const K& key) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return i;
      return kAbsent;
    }
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0) return kAbsent;
      if (keys_[entry - 1] == key) return entry - 1;
    }
  }

  // Slots hold a position plus one (0: free); at most half of them are taken.
  void place(std::size_t position) {
    std::size_t slot = slotOf(keys_[position]);
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = static_cast<std::uint32_t>(position + 1);
  }

  void indexLast() {
    const std::size_t count = keys_.size();
    if (count <= kScannedKeys) return;
    if (count * 2 <= slots_.size()) {
      place(count - 1);
      return;
    }
    std::size_t capacity = 32;
    while (capacity < count * 4) capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t i = 0; i < count; ++i) place(i);
  }

  std::vector<K> keys_;
  std::vector<V> values_;
  std::vector<std::uint32_t> slots_;
};
