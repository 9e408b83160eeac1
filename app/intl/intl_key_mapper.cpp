/*
 * Maps key hashes to row numbers in a fixed table with linear probing. The constructor and find()
 * must walk the slots in the same way, and a hash of 0 marks an empty slot.
 */
#include "intl_key_mapper.h"

#include "intl_key.h"

#include <stdexcept>

namespace {
constexpr quint32 kMask = 2048 - 1;
}

IntlKeyMapper::IntlKeyMapper(std::span<const AppLocalizationsData::Row> rows) {
  static_assert(kSlotCount - 1 == kMask);
  // 1024 rows pass, 1025 throw. At least half the slots stay empty, which is what ends the probing
  // loops.
  if (rows.size() * 2 > kSlotCount) throw std::length_error("the key table has too many rows for its slots");
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const quint32 key = intlKeyHash(QStringView(rows[row].source.data(), qsizetype(rows[row].source.size())));
    // Keys 5 and 2053 both start at slot 5; the second one moves on to the next free slot.
    quint32 index = key & kMask;
    while (slots_[index].keyHash != 0 && slots_[index].keyHash != key) index = (index + 1) & kMask;
    // Two rows with one key would make the later one unreachable; the table tests catch that.
    if (slots_[index].keyHash == 0) slots_[index] = {key, int(row)};
  }
}

int IntlKeyMapper::find(quint32 keyHash) const {
  for (quint32 index = keyHash & kMask;; index = (index + 1) & kMask) {
    const Slot& slot = slots_[index];
    if (slot.keyHash == keyHash) return slot.row;
    // An empty slot ends the run of collisions, so the key cannot be stored further on.
    if (slot.keyHash == 0) return -1;
  }
}
