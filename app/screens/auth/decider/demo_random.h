#pragma once
// The demo data's seeded draws: std::mt19937 with a range mapping of our own, so the same seed
// gives the same draws with every standard library.

#include <cstdint>
#include <random>

namespace morvik {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint32_t seed) : engine_(seed) {}

  // Uniform over 0 … bound − 1 (bound > 0), without modulo bias.
  std::uint32_t below(std::uint32_t bound) {
    const std::uint32_t limit = std::uint32_t(-bound) % bound;  // 2^32 mod bound
    for (;;) {
      const std::uint32_t draw = std::uint32_t(engine_());
      if (draw >= limit) return draw % bound;
    }
  }
  // Uniform in [0, 1).
  double unit() { return double(std::uint32_t(engine_())) / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace morvik
