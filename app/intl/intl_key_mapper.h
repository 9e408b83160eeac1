#pragma once

#include "app_localizations_data.h"

#include <array>

// The key table: from the key hash of every row's source text to the row. Open addressing over
// a fixed array, so a probe neither allocates nor follows pointers.
class IntlKeyMapper {
 public:
  explicit IntlKeyMapper(std::span<const AppLocalizationsData::Row> rows);

  // The row for a key hash, or -1.
  int find(quint32 keyHash) const;

 private:
  struct Slot {
    quint32 keyHash = 0;  // 0 marks a free slot: keys are never 0
    int row = -1;
  };
  static constexpr std::size_t kSlotCount = 2048;  // a power of two, over twice the rows
  std::array<Slot, kSlotCount> slots_{};
};
