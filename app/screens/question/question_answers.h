#pragma once
// A question's content by language, and the one answer shuffle that every content of a question
// follows, so that all languages show the same order.

#include "models/v2_language.h"
#include "models/v2_question.h"
#include "models/v2_question_content.h"

#include <QString>

#include <vector>

namespace morvik {

class Rng;

namespace Answers {

// The first content in that language; null when the question has none.
const V2QuestionContent* dataByLanguageID(const V2Question& question, const QString& languageId);
const V2QuestionContent* dataByLanguage(const V2Question& question, const V2Language& language);

// The correct flags of the answers of the first content, in their order; empty without content.
std::vector<bool> correctAnswers(const V2Question& question);

// Shuffles the answers of every content with one permutation; each answer keeps its original
// index. Throws std::logic_error for a first content without 1 to 4 answers, or a content whose
// count differs from the first one's.
void randomizeOrder(V2Question& question, Rng& rng);

}  // namespace Answers
}  // namespace morvik
