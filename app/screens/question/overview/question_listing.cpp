/*
 * Filters, sorts and searches a fixed list of questions, caching the costly steps. list() first
 * brings two caches up to date: sorted() holds the order for a sort and filter set, and
 * prepareTexts() holds the search texts for a language. The texts stay in source order, and
 * sortedPositions_ links each sorted question to its text, so a new sort needs no new texts and a
 * new language no new sort. The search itself then runs over both caches on every call.
 */
#include "question_listing.h"

#include "question_answers.h"
#include "question_number.h"

#include "provider/learning/question_pairing.h"
#include "provider/learning/question_points.h"

#include <algorithm>

namespace morvik {
namespace {

qint64 difficultyOf(QuestionFilter filter) {
  switch (filter) {
    case QuestionFilter::difficultyHard: return 3;
    case QuestionFilter::difficultyMedium: return 2;
    case QuestionFilter::difficultyEasy: return 1;
  }
  return 0;
}

// A question without a recorded percentage sorts as 0.
double valueOr(const std::unordered_map<qint64, double>& map, qint64 key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

qint64 versionOf(const CatalogIndex& index, qint64 questionId) {
  const auto found = index.questionCatalogVersionIds.find(questionId);
  return found == index.questionCatalogVersionIds.end() ? 0 : found->second;
}

// The sorts after which related questions are brought together again; the orders by points and by
// number stay strictly as sorted.
bool pairedAfter(QuestionSort sort) {
  return sort == QuestionSort::defaultSort || sort == QuestionSort::progressAsc || sort == QuestionSort::progressDesc;
}

}  // namespace

QString filterLabel(QuestionFilter filter) {
  switch (filter) {
    case QuestionFilter::difficultyHard: return QStringLiteral("Schwere Fragen");
    case QuestionFilter::difficultyMedium: return QStringLiteral("Mittlere Fragen");
    case QuestionFilter::difficultyEasy: return QStringLiteral("Leichte Fragen");
  }
  return {};
}

QString sortLabel(QuestionSort sort) {
  switch (sort) {
    case QuestionSort::defaultSort: return QStringLiteral("Standard");
    case QuestionSort::progressAsc:
    case QuestionSort::progressDesc: return QStringLiteral("Lernfortschritt");
    case QuestionSort::difficultyDesc:
    case QuestionSort::difficultyAsc: return QStringLiteral("Punkte");
    case QuestionSort::questionNrDesc:
    case QuestionSort::questionNrAsc: return QStringLiteral("Fragennummer");
  }
  return {};
}

int sortArrow(QuestionSort sort) {
  switch (sort) {
    case QuestionSort::defaultSort: return 0;
    case QuestionSort::progressAsc:
    case QuestionSort::difficultyAsc:
    case QuestionSort::questionNrAsc: return 1;
    case QuestionSort::progressDesc:
    case QuestionSort::difficultyDesc:
    case QuestionSort::questionNrDesc: return -1;
  }
  return 0;
}

QString searchForm(const QString& text) { return text.toLower().normalized(QString::NormalizationForm_C); }

std::optional<qint64> wholeInteger(const QString& text) {
  qsizetype at = 0;
  if (text.startsWith(u'+') || text.startsWith(u'-')) at = 1;
  // Stops an empty text or a lone sign from being read as a number.
  if (at == text.size()) return std::nullopt;
  // Checked by hand because toLongLong() would also accept surrounding spaces.
  for (qsizetype i = at; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  // Digits beyond the range of qint64 make the conversion fail and count as no number.
  return ok ? std::optional(value) : std::nullopt;
}

QuestionListing::QuestionListing(std::shared_ptr<const CatalogIndex> index, std::vector<V2Question*> source,
                                 bool keepGivenOrder)
    : index_(std::move(index)), source_(std::move(source)), keepGivenOrder_(keepGivenOrder) {
  // Positions are found by pointer; if a question is in the source twice, its first position is
  // kept.
  for (size_t i = 0; i < source_.size(); ++i) sourcePositions_.emplace(source_[i], i);
}

// The returned reference is to the cache, so its contents change with the next call that has
// another sort or filter set.
const std::vector<V2Question*>& QuestionListing::sorted(QuestionSort sort, const SwitchedOffFilters& off,
                                                        const std::unordered_map<qint64, double>& percentages) {
  auto key = std::make_pair(sort, off);
  // The percentages are not part of the key: new ones alone do not reorder the list, which keeps
  // questions in place until the sort or filters change.
  if (sortedKey_ == key) return sorted_;
  sortedKey_ = std::move(key);

  std::vector<V2Question*> list;
  list.reserve(source_.size());
  std::copy_if(source_.begin(), source_.end(), std::back_inserter(list), [&](const V2Question* question) {
    // A question whose difficulty is none of 1, 2 and 3 matches no filter and so is never hidden.
    return std::none_of(off.begin(), off.end(),
                        [&](QuestionFilter filter) { return question->difficultyID == difficultyOf(filter); });
  });

  const CatalogIndex& index = *index_;
  const bool given = sort == QuestionSort::defaultSort && keepGivenOrder_;
  if (!given) {
    // Each key worked out once, then a stable sort over the keys.
    struct Keyed {
      double key;
      qint64 tie;
      V2Question* question;
    };
    const auto keyOf = [&](const V2Question& question) -> std::pair<double, qint64> {
      switch (sort) {
        // Catalogue version first, then number: version 5 no. 2, version 3 no. 9 and version 3 no.
        // 4 become 3/4, 3/9, 5/2.
        case QuestionSort::defaultSort: return {double(versionOf(index, question.id)), question.number};
        case QuestionSort::progressAsc:
        case QuestionSort::progressDesc: return {valueOr(percentages, question.id), 0};
        case QuestionSort::difficultyDesc:
        case QuestionSort::difficultyAsc: return {double(questionPoints(index, question)), 0};
        case QuestionSort::questionNrDesc:
        case QuestionSort::questionNrAsc: return {double(question.number), 0};
      }
      return {0, 0};
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (V2Question* question : list) {
      const auto [key, tie] = keyOf(*question);
      keyed.push_back({key, tie, question});
    }
    // The default sort has arrow 0 and therefore runs ascending.
    const bool ascending = sortArrow(sort) >= 0;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
      // Descending swaps the operands instead of reversing the result, so questions with equal
      // keys keep their source order in both directions.
      return ascending ? std::pair(a.key, a.tie) < std::pair(b.key, b.tie) : std::pair(b.key, b.tie) < std::pair(a.key, a.tie);
    });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].question;
  }
  // Has to follow the sort, which would otherwise pull the pairs apart again. A given order is
  // left untouched.
  if (pairedAfter(sort) && !given) list = reorderQuestions(index, list, false);

  sorted_ = std::move(list);
  sortedPositions_.clear();
  sortedPositions_.reserve(sorted_.size());
  // Must be rebuilt with every new order, since list() uses it to find the texts. at() throws for
  // a question that is not in the source, so the pairing may only rearrange the questions it was
  // given.
  for (const V2Question* question : sorted_) sortedPositions_.push_back(sourcePositions_.at(question));
  return sorted_;
}

void QuestionListing::prepareTexts(const V2Language& language) {
  // Only the language id decides whether the texts are kept; the source never changes after
  // construction.
  if (textsLanguage_ == language.id) return;
  textsLanguage_ = language.id;
  texts_.assign(source_.size(), {});
  for (size_t i = 0; i < source_.size(); ++i) {
    const V2Question& question = *source_[i];
    const V2QuestionContent* content = Answers::dataByLanguage(question, language);
    // The entry keeps hasContent false, so a question without content in this language is not
    // listed, whatever the search text.
    if (!content) continue;
    // A topic without an exam model still gets a label, worked out with a null model.
    const auto model = index_->firstExamModelOfTopic.find(question.topicID);
    texts_[i] = {true, searchForm(content->question),
                 searchForm(getQuestionNumber(question, *index_, &language,
                                              model == index_->firstExamModelOfTopic.end() ? nullptr : model->second))};
  }
}

std::vector<V2Question*> QuestionListing::list(QuestionSort sort, const SwitchedOffFilters& off,
                                               const std::unordered_map<qint64, double>& percentages,
                                               const V2Language* language, const QString& searchText) {
  if (!language) return {};
  // Both calls must come before the loop: it indexes texts_ through sortedPositions_, and either
  // may be empty or stale until then.
  sorted(sort, off, percentages);
  prepareTexts(*language);
  const QString search = searchForm(searchText);
  std::vector<V2Question*> listed;
  listed.reserve(sorted_.size());
  for (size_t i = 0; i < sorted_.size(); ++i) {
    const SearchTexts& texts = texts_[sortedPositions_[i]];
    // An empty search text is contained in every string, so it lists all questions that have
    // content.
    if (texts.hasContent && (texts.text.contains(search) || texts.label.contains(search)))
      listed.push_back(sorted_[i]);
  }
  // Moves a question up only if the search already listed it. For "12", numbers 112, 120, 12
  // become 12, 112, 120; the rotation keeps the others in order, and only the first match moves.
  if (const std::optional<qint64> number = wholeInteger(search)) {
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const V2Question* question) { return question->number == *number; });
    if (found != listed.end() && found != listed.begin()) std::rotate(listed.begin(), found, found + 1);
  }
  return listed;
}

}  // namespace morvik
