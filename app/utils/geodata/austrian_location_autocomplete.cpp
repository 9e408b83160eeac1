/*
 * Suggests place names for typed text: direct hits first, then names that resemble the query.
 * autocomplete() gets the list from load(), which reads and decodes it once and keeps it in a
 * process-wide holder, yields to the event loop and then runs LocationList::search(). The
 * constructor of LocationList prepares lower-case names, stripped names and sorted character
 * pairs, all at the same positions as the names themselves.
 */
#include "austrian_location_autocomplete.h"

#include "gunzip.h"
#include "utils/config/asset_bundle.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <qcorotimer.h>

#include <algorithm>
#include <stdexcept>

namespace morvik::geodata {

namespace {

constexpr int kMaxSuggestions = 3;
constexpr double kMinSimilarity = 0.4;

// A run of blanks before a word character, or a blank after one.
QString withoutWordBlanks(const QString& text) {
  // Without Unicode properties \b knows ASCII word characters only: "St. Pölten" becomes
  // "St.Pölten", while "St. Ägyd" keeps its blank, which has no word character on either side.
  static const QRegularExpression blanks(QStringLiteral("\\s+\\b|\\b\\s"));
  QString stripped = text;
  return stripped.remove(blanks);
}

std::vector<quint32> sortedPairs(const QString& text) {
  std::vector<quint32> pairs;
  // Must precede reserve(), where the size less one would wrap to a huge number for an empty text.
  if (text.size() < 2) return pairs;
  pairs.reserve(std::size_t(text.size() - 1));
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    pairs.push_back(quint32(text[i].unicode()) << 16 | text[i + 1].unicode());
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Walks both lists like a merge, so both must be sorted. A match uses up one entry on each side:
// "aaa" (aa, aa) and "aa" (aa) share one pair, not two.
std::size_t commonPairs(const std::vector<quint32>& a, const std::vector<quint32>& b) {
  std::size_t matches = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      ++matches;
      ++i;
      ++j;
    }
  }
  return matches;
}

// The similarity of two stripped texts, given their sorted pairs.
double dice(const QString& a, const std::vector<quint32>& aPairs, const QString& b,
            const std::vector<quint32>& bPairs) {
  if (a.isEmpty() && b.isEmpty()) return 1;
  if (a.isEmpty() || b.isEmpty()) return 0;
  if (a == b) return 1;
  // A single character has no pairs, and two of them would make the divisor below zero.
  if (a.size() == 1 || b.size() == 1) return 0;
  // A text of n characters has n - 1 pairs, so the divisor is the pair count of both. "graz" and
  // "gras" share gr and ra: 2 * 2 / 6 = 0.67.
  return 2.0 * double(commonPairs(aPairs, bPairs)) / double(a.size() + b.size() - 2);
}

QByteArray shippedList() { return AssetBundle::app().read(QStringLiteral("assets/austria-locations.txt.gz")); }

struct Held {
  AustrianLocationAutocomplete::Source source;  // empty: the shipped list
  std::shared_ptr<const LocationList> list;
};

Held& held() {
  static Held state;
  return state;
}

}  // namespace

LocationList::LocationList(QStringList names) : names_(std::move(names)) {
  lowerNames_.reserve(names_.size());
  pairs_.reserve(std::size_t(names_.size()));
  strippedNames_.reserve(names_.size());
  for (const QString& name : names_) {
    lowerNames_.push_back(name.toLower());
    strippedNames_.push_back(withoutWordBlanks(name));
    pairs_.push_back(sortedPairs(strippedNames_.back()));
  }
}

QStringList LocationList::search(const QString& query) const {
  if (query.isEmpty()) return {};
  const QString q = query.toLower();
  const QStringList words = q.split(u' ');
  QStringList prefixHits;
  QStringList wordHits;
  for (const QString& name : lowerNames_) {
    // The position comes from the element's address, so the loop must go over lowerNames_ itself
    // by reference, not over a copy.
    const qsizetype index = &name - lowerNames_.data();
    if (name.startsWith(q)) {
      prefixHits << names_[index];
    } else if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return name.contains(word); })) {
      wordHits << names_[index];
    }
    if (prefixHits.size() == kMaxSuggestions) break;
  }
  QStringList result;
  // Drops names that the list holds more than once, which can bring three hits below three and so
  // start the rating.
  for (const QString& name : prefixHits + wordHits)
    if (!result.contains(name)) result << name;

  if (result.size() < kMaxSuggestions) {
    const QString strippedQuery = withoutWordBlanks(q);
    const std::vector<quint32> queryPairs = sortedPairs(strippedQuery);
    std::vector<std::pair<double, qsizetype>> ratings;
    ratings.reserve(std::size_t(names_.size()));
    for (qsizetype i = 0; i < names_.size(); ++i) {
        ratings.emplace_back(dice(strippedQuery, queryPairs, strippedNames_[i], pairs_[std::size_t(i)]), i);
    }
    // Stable, so that equally similar names stay in list order.
    std::stable_sort(ratings.begin(), ratings.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [similarity, i] : ratings) {
      // The ratings fall from here on, so the first one at or below the limit ends the search.
      if (result.size() >= kMaxSuggestions || similarity <= kMinSimilarity) break;
      if (!result.contains(names_[i])) result << names_[i];
    }
  }
  // Needed because the word hits are not capped while they are collected.
  return result.mid(0, kMaxSuggestions);
}

double locationSimilarity(const QString& a, const QString& b) {
  const QString strippedA = withoutWordBlanks(a);
  const QString strippedB = withoutWordBlanks(b);
  return dice(strippedA, sortedPairs(strippedA), strippedB, sortedPairs(strippedB));
}

QStringList decodeLocationList(const QByteArray& gzipped) {
  const QByteArray bytes = gunzip(gzipped);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) throw std::runtime_error("the place list is no valid UTF-8");
  return text.split(u'\n');
}

std::shared_ptr<const LocationList> AustrianLocationAutocomplete::load() {
  Held& state = held();
  // The list is stored only after reading and decoding have succeeded; after a throw it is still
  // null and the next call tries again.
  if (!state.list)
    state.list = std::make_shared<const LocationList>(decodeLocationList(state.source ? state.source() : shippedList()));
  return state.list;
}

QCoro::Task<QStringList> AustrianLocationAutocomplete::autocomplete(QString query) {
  // Held by shared_ptr across the wait, so that useSource() can drop the list meanwhile without
  // freeing it under the search. The query is taken by value for the same reason.
  const std::shared_ptr<const LocationList> list = load();
  // Let the event loop run before the search, as a keystroke's search may rate the whole list.
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  co_return list->search(query);
}

void AustrianLocationAutocomplete::useSource(Source source) {
  held().source = std::move(source);
  // Without this, load() would go on returning the list of the previous source.
  held().list.reset();
}

}  // namespace morvik::geodata
