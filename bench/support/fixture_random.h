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
  // A sentence as a catalogue text in `language` ("de", "en", "hr", "sl") is written: that
  // language's letters (umlauts and ß, or č ć đ š ž), its quotation marks, and now and then a
  // line break, a slash, an ampersand or angle brackets, which a JSON writer escapes.
  QString text(const char* language, int minWords, int maxWords);

 private:
  QString wordOf(const QString& letters, int minLength, int maxLength);

  std::mt19937_64 engine_;
};
