/*
 * Advances a 64-bit state by a fixed step and mixes a copy of it, so equal seeds give equal
 * sequences.
 */
#include "rng.h"

#include <chrono>

namespace morvik {

Rng Rng::fromClock() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  return Rng(quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
             (quint64(std::chrono::duration_cast<std::chrono::microseconds>(wall).count()) << 17));
}

quint64 Rng::next() {
  quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

quint64 Rng::below(quint64 bound) {
  // Rejecting the lowest (2^64 mod bound) values leaves every remainder equally likely.
  const quint64 threshold = (0 - bound) % bound;
  // With bound 6 the threshold is 4: values 0 to 3 are drawn again, and the other 2^64 - 4 divide
  // evenly among six remainders.
  for (;;) {
    const quint64 value = next();
    if (value >= threshold) return value % bound;
  }
}

}  // namespace morvik
