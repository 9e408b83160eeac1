/*
 * Finds a question's difficulty by question id and reads the points from it, where membership in
 * additionalQuestionIds picks the rating. A question without an entry there is rated as a main
 * question.
 */
#include "question_points.h"

namespace morvik {

const V2Difficulty* questionDifficulty(const CatalogIndex& index, const V2Question& question) {
  const auto found = index.questionDifficulties.find(question.id);
  return found == index.questionDifficulties.end() ? nullptr : found->second;
}

qint64 questionPoints(const CatalogIndex& index, const V2Question& question) {
  const V2Difficulty* difficulty = questionDifficulty(index, question);
  if (!difficulty) return 0;
  return index.additionalQuestionIds.contains(question.id) ? difficulty->ratingAdditionalQuestionOne
                                                           : difficulty->ratingMainQuestion;
}

}  // namespace morvik
