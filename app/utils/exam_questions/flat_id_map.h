#pragma once
// An open-addressing map from 64-bit keys to small values, for the draw's walk over a model's
// pools: no allocation per key, a few nanoseconds a lookup, and reset() reuses the slots, so a
// map kept between draws touches no fresh memory.

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace morvik {

class FlatIdMap {
 public:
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

  // The value stored under the key, or -1.
  int find(quint64 key) const {
    for (std::size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].generation != generation_) return -1;
      if (slots_[i].key == key) return slots_[i].value;
    }
  }

  // The value under the key, stored first as `value` when absent.
  int findOrInsert(quint64 key, int value) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].generation != generation_) {
        slots_[i] = {key, value, generation_};
        ++size_;
        return value;
      }
      if (slots_[i].key == key) return slots_[i].value;
    }
  }

 private:
  struct Slot {
    quint64 key = 0;
    int value = 0;
    quint32 generation = 0;  // the slot is taken in the current generation only
  };

  std::size_t slotOf(quint64 key) const {
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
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
