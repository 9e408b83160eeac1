#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// Sorts `items` by a signed 64-bit key (an instant in microseconds, say), equal keys in the order
// given: a radix sort of the keys' bytes, least significant first, skipping the bytes that all
// keys share. A comparison sort branches on every comparison, which a processor predicts only
// for short lists it has sorted before (a thousand drives sorted again and again took 12 ns a
// drive, ten thousand 53 ns); this takes the same few passes an item at every length. `keyOf`
// is called a few times an item, so it should be a plain read.
template <typename T, typename KeyOf>
void stableSortByKey(std::vector<T>& items, KeyOf keyOf) {
  if (items.size() < 64) {  // fewer than the byte counts the passes clear
    std::stable_sort(items.begin(), items.end(), [&keyOf](const T& a, const T& b) { return keyOf(a) < keyOf(b); });
    return;
  }
  constexpr int kBytes = 8;
  // The sign bit flipped, so that the keys order as unsigned numbers.
  const auto unsignedKeyOf = [&keyOf](const T& item) { return quint64(qint64(keyOf(item))) ^ (quint64(1) << 63); };
  std::array<std::array<std::size_t, 256>, kBytes> counts{};
  for (const T& item : items) {
    const quint64 key = unsignedKeyOf(item);
    for (int b = 0; b < kBytes; ++b) ++counts[std::size_t(b)][(key >> (8 * b)) & 0xFF];
  }
  const quint64 firstKey = unsignedKeyOf(items.front());
  std::vector<T> buffer(items.size());
  for (int b = 0; b < kBytes; ++b) {
    std::array<std::size_t, 256>& count = counts[std::size_t(b)];
    if (count[(firstKey >> (8 * b)) & 0xFF] == items.size()) continue;  // one value: in order
    std::size_t start = 0;
    for (std::size_t& bucket : count) start += std::exchange(bucket, start);
    for (T& item : items) buffer[count[(unsignedKeyOf(item) >> (8 * b)) & 0xFF]++] = std::move(item);
    items.swap(buffer);
  }
}
