#pragma once
// An open-addressing map from 64-bit keys to small values, for the draw's walk over a model's
// pools: no allocation per key, a few nanoseconds a lookup, and reset() reuses the slots, so a
// map kept between draws touches no fresh memory.

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace morvik {

class FlatIdMap {
  struct Slot {
    quint64 key = 0;
    int value = 0;
    quint32 generation = 0;  // the slot is taken in the current generation only
  };

 public:
  // The map read as it is now, for a loop that stores other values meanwhile: its fields stay in
  // registers, where the map's own would be read again after every store of an int.
  class Lookup {
   public:
    // The value stored under the key, or -1.
    int find(quint64 key) const {
      for (std::size_t i = slotOf(key, mask_);; i = (i + 1) & mask_) {
        if (table_[i].generation != generation_) return -1;
        if (table_[i].key == key) return table_[i].value;
      }
    }

   private:
    friend class FlatIdMap;
    Lookup(const Slot* table, std::size_t mask, quint32 generation) : table_(table), mask_(mask), generation_(generation) {}
    const Slot* table_;
    std::size_t mask_;
    quint32 generation_;
  };

  // Empties the map for about `expected` keys.
  void reset(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    if (capacity > slots_.size()) {
      slots_.assign(capacity, Slot{});
      generation_ = 0;
    }
    size_ = 0;
    if (++generation_ == 0) {  // the stamps wrapped: start clean
      slots_.assign(slots_.size(), Slot{});
      generation_ = 1;
    }
  }

  // Valid until the next insertion or reset.
  Lookup lookup() const { return Lookup(slots_.data(), slots_.size() - 1, generation_); }

  // The value stored under the key, or -1.
  int find(quint64 key) const { return lookup().find(key); }

  // The value under the key, stored first as `value` when absent.
  int findOrInsert(quint64 key, int value) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    Slot* const table = slots_.data();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
      if (table[i].generation != generation_) {
        table[i] = {key, value, generation_};
        ++size_;
        return value;
      }
      if (table[i].key == key) return table[i].value;
    }
  }

 private:
  static std::size_t slotOf(quint64 key, std::size_t mask) {
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
  }

  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    const quint32 generation = generation_;
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    generation_ = 1;
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.generation == generation) findOrInsert(slot.key, slot.value);
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  quint32 generation_ = 0;
};

}  // namespace morvik
