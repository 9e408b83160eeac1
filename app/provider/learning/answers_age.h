#pragma once
// The latest answer date of a question among the answers kept per question.

#include "question_level.h"

#include "models/v2_question.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace morvik {

using AnswersByQuestion = std::unordered_map<qint64, std::vector<CountedAnswer>>;

namespace Answers {

// The latest date among the answers (equal dates: the first one met); none for no answers.
std::optional<DateTime> age(const std::vector<CountedAnswer>& answers);
std::optional<DateTime> age(const V2Question& question, const AnswersByQuestion& answersByQuestion);

}  // namespace Answers
}  // namespace morvik
