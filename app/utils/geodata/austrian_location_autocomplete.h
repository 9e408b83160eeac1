#pragma once
// Suggestions for a place name from the list of Austrian places shipped with the app
// ("assets/austria-locations.txt.gz", one name a line). The list is read on the first query and
// kept; a failed read is tried again by the next query.

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace morvik::geodata {

// The names with what the search needs of them, computed once when the list is read.
class LocationList {
 public:
  explicit LocationList(QStringList names);

  const QStringList& names() const { return names_; }
  // Up to 3 names: those that start with the query, then those holding each of its blank-separated
  // pieces, in list order; the prefix walk stops at the third start hit. Fewer than 3 are filled
  // up with the most similar names whose similarity is above 0.4.
  QStringList search(const QString& query) const;

 private:
  QStringList names_;
  QStringList lowerNames_;
  // Per name, after the blanks are removed: the text and its pairs of adjacent characters, sorted.
  QStringList strippedNames_;
  std::vector<std::vector<quint32>> pairs_;
};

// Dice coefficient over pairs of adjacent characters, after removing the blanks that touch a word
// (ASCII letters, digits, underscore).
double locationSimilarity(const QString& a, const QString& b);

// gunzip, then strict UTF-8, then one name per "\n"; throws std::runtime_error on a failure.
QStringList decodeLocationList(const QByteArray& gzipped);

class AustrianLocationAutocomplete {
 public:
  // The bytes of the compressed list; throws when they cannot be read.
  using Source = std::function<QByteArray()>;

  static QCoro::Task<QStringList> autocomplete(QString query);

  // Tests: another source of the list (empty: the shipped one); forgets the list held.
  static void useSource(Source source);

 private:
  static std::shared_ptr<const LocationList> load();
};

}  // namespace morvik::geodata
