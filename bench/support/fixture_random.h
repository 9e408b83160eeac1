#pragma once
// Seeded generator for synthetic benchmark fixtures: the same seed gives the same fixture.

#include <QString>

#include <cstdint>
#include <random>

class FixtureRandom {
 public:
  explicit FixtureRandom(std::uint64_t seed) : engine_(seed) {}

  std::int64_t integer(std::int64_t low, std::int64_t high);  // inclusive bounds
  double real(double low, double high);
  bool chance(double probability);
  // A lower-case word of German letters (umlauts and ß included).
  QString word(int minLength = 3, int maxLength = 12);
  // Words separated by spaces, first letter upper-case, ending with a full stop.
  QString sentence(int minWords = 4, int maxWords = 14);

 private:
  std::mt19937_64 engine_;
};
