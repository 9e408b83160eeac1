#include "fixture_random.h"

std::int64_t FixtureRandom::integer(std::int64_t low, std::int64_t high) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

double FixtureRandom::real(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(engine_);
}

bool FixtureRandom::chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }

QString FixtureRandom::word(int minLength, int maxLength) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßeeinnrrsstt");
  const auto length = integer(minLength, maxLength);
  QString result;
  result.reserve(length);
  for (std::int64_t i = 0; i < length; ++i) result += letters[integer(0, letters.size() - 1)];
  return result;
}

QString FixtureRandom::sentence(int minWords, int maxWords) {
  const auto count = integer(minWords, maxWords);
  QString result;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) result += u' ';
    result += word();
  }
  if (!result.isEmpty()) result[0] = result[0].toUpper();
  return result + u'.';
}
