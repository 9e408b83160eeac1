/*
 * Draws every value from one engine, so a fixture depends on the seed and on the order of the
 * calls: adding, dropping or swapping one draw changes what follows it. Words are built letter by
 * letter, and sentences and texts are built from words. The standard leaves the distributions'
 * algorithms open, so another standard library may give other fixtures for the same seed.
 */
#include "fixture_random.h"

#include <cstring>

std::int64_t FixtureRandom::integer(std::int64_t low, std::int64_t high) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

double FixtureRandom::real(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(engine_);
}

bool FixtureRandom::chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }

// Picks each position of the string with equal chance, so a letter listed three times comes up
// three times as often. The string must not be empty, or the index range would be 0 to -1.
QString FixtureRandom::wordOf(const QString& letters, int minLength, int maxLength) {
  const auto length = integer(minLength, maxLength);
  QString result;
  result.reserve(length);
  for (std::int64_t i = 0; i < length; ++i) result += letters[integer(0, letters.size() - 1)];
  return result;
}

QString FixtureRandom::word(int minLength, int maxLength) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßeeinnrrsstt");
  return wordOf(letters, minLength, maxLength);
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

QString FixtureRandom::text(const char* language, int minWords, int maxWords) {
  // Letters weighted roughly as the languages use them.
  static const QString german = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßeeeinnrrsstt");
  static const QString english = QStringLiteral("abcdefghijklmnopqrstuvwxyzeeeaioonrst");
  static const QString croatian = QStringLiteral("abcčćdđefghijklmnoprsštuvzžaaeiioojn");
  static const QString slovenian = QStringLiteral("abcčdefghijklmnoprsštuvzžaaeeiioojn");
  const bool isGerman = std::strcmp(language, "de") == 0;
  const bool isEnglish = std::strcmp(language, "en") == 0;
  // Any code other than "de", "en" and "hr" gets the Slovenian letters.
  const QString& letters =
      isGerman ? german : isEnglish ? english : std::strcmp(language, "hr") == 0 ? croatian : slovenian;
  const QString open = isGerman ? QStringLiteral("„") : isEnglish ? QStringLiteral("\"") : QStringLiteral("»");
  const QString close = isGerman ? QStringLiteral("“") : isEnglish ? QStringLiteral("\"") : QStringLiteral("«");

  const auto count = integer(minWords, maxWords);
  QString result;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) result += chance(0.01) ? u'\n' : u' ';
    QString word = wordOf(letters, 2, 11);
    // Each chance is drawn only if the ones before it failed: a speed replaces 0.96 × 0.02, about
    // 1.9 %, of the words.
    if (chance(0.04)) word = open + word + close;
    else if (chance(0.02)) word = QString::number(integer(5, 130)) + QStringLiteral(" km/h");
    else if (chance(0.01)) word = QStringLiteral("&");
    else if (chance(0.005)) word = QStringLiteral("<") + word + QStringLiteral(">");
    result += word;
  }
  // An opening quotation mark, digit or bracket has no upper case and stays as it is.
  if (!result.isEmpty()) result[0] = result[0].toUpper();
  return result + (chance(0.2) ? u'?' : u'.');
}
