/*
 * Finds the newest answer date by a full scan, so the answers may come in any order; a question
 * without an entry gives none, like an empty list.
 */
#include "answers_age.h"

namespace morvik::Answers {

std::optional<DateTime> age(const std::vector<CountedAnswer>& answers) {
  std::optional<DateTime> latest;
  for (const CountedAnswer& answer : answers)
    if (!latest || *latest < answer.date) latest = answer.date;
  return latest;
}

std::optional<DateTime> age(const V2Question& question, const AnswersByQuestion& answersByQuestion) {
  const auto found = answersByQuestion.find(question.id);
  if (found == answersByQuestion.end()) return std::nullopt;
  return age(found->second);
}

}  // namespace morvik::Answers
