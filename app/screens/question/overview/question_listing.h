#pragma once
// The question overview's list: the source questions without the switched-off difficulties,
// sorted and paired, then searched over each question's text and label, with the question of
// a typed number put first. The lower-cased texts are worked out once per language and the
// sorted list once per sort and filters, so a keystroke only searches.

#include "provider/learning/catalog_index.h"

#include "models/v2_language.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace morvik {

enum class QuestionSort { defaultSort, progressAsc, progressDesc, difficultyDesc, difficultyAsc, questionNrDesc,
                          questionNrAsc };
inline constexpr int kQuestionSortCount = 7;

// The filters the menu offers; a question is hidden while its difficulty's filter is off.
enum class QuestionFilter { difficultyHard, difficultyMedium, difficultyEasy };
inline constexpr int kQuestionFilterCount = 3;
using SwitchedOffFilters = std::set<QuestionFilter>;

// The fixed German label, shown untranslated.
QString filterLabel(QuestionFilter filter);
// "Standard", "Lernfortschritt", ... (the source text) and the arrow: 1 up, -1 down, 0 none.
QString sortLabel(QuestionSort sort);
int sortArrow(QuestionSort sort);

// Both sides of a search are compared in this form: lower case, composed (NFC).
QString searchForm(const QString& text);

// The whole integer a search text reads as: an optional sign and ASCII digits only.
std::optional<qint64> wholeInteger(const QString& text);

class QuestionListing {
 public:
  // The source list, taken once; `keepGivenOrder` (exam results) keeps it under defaultSort.
  // The index keeps the questions alive while the listing lives.
  QuestionListing(std::shared_ptr<const CatalogIndex> index, std::vector<V2Question*> source, bool keepGivenOrder);

  const CatalogIndex& index() const { return *index_; }
  const std::shared_ptr<const CatalogIndex>& indexHandle() const { return index_; }
  const std::vector<V2Question*>& source() const { return source_; }

  // Steps up to the sort; kept until the sort or the filters change.
  const std::vector<V2Question*>& sorted(QuestionSort sort, const SwitchedOffFilters& off,
                                         const std::unordered_map<qint64, double>& percentages);
  // The listed questions for a search text in a language (none: nothing is listed).
  std::vector<V2Question*> list(QuestionSort sort, const SwitchedOffFilters& off,
                                const std::unordered_map<qint64, double>& percentages, const V2Language* language,
                                const QString& searchText);

 private:
  // By source position.
  struct SearchTexts {
    bool hasContent = false;
    QString text;   // the question in the language, in search form
    QString label;  // the label with the exam model, in search form
  };
  void prepareTexts(const V2Language& language);

  std::shared_ptr<const CatalogIndex> index_;
  std::vector<V2Question*> source_;
  bool keepGivenOrder_;
  std::unordered_map<const V2Question*, size_t> sourcePositions_;

  std::optional<std::pair<QuestionSort, SwitchedOffFilters>> sortedKey_;
  std::vector<V2Question*> sorted_;
  std::vector<size_t> sortedPositions_;
  std::optional<QString> textsLanguage_;
  std::vector<SearchTexts> texts_;
};

}  // namespace morvik
