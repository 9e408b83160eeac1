#pragma once
// The random source of the exam draw: our own generator and Fisher–Yates shuffle, so that a
// seed gives the same draw with any standard library (std::shuffle and the distributions may
// differ between them).

#include <QtGlobal>

#include <utility>
#include <vector>

namespace morvik {

class Rng {
 public:
  // splitmix64: small, fast and fully specified.
  explicit Rng(quint64 seed) : state_(seed) {}
  // Seeded from the clock: two draws in a row differ.
  static Rng fromClock();

  quint64 next();
  // Uniform in [0, bound); bound > 0.
  quint64 below(quint64 bound);

 private:
  quint64 state_;
};

// Fisher–Yates over the first `count` places: afterwards they hold a uniform sample of the
// list, in uniform order (count = size shuffles the whole list).
template <typename T>
void shuffleFront(std::vector<T>& items, size_t count, Rng& rng) {
  const size_t size = items.size();
  for (size_t i = 0; i < count && i + 1 < size; ++i) std::swap(items[i], items[i + size_t(rng.below(size - i))]);
}

template <typename T>
void shuffle(std::vector<T>& items, Rng& rng) {
  shuffleFront(items, items.size(), rng);
}

}  // namespace morvik
