/*
 * Finds a question's content by language, reads which answers are correct and reorders the answers
 * of all its contents alike. The lookups return pointers into the question itself, so they hold
 * only while its contents stay in place. correctAnswers() reads the first content alone and so
 * relies on the common order that randomizeOrder() keeps.
 */
#include "question_answers.h"

#include "utils/exam_questions/rng.h"

#include "models/v2_question_content_answer.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace morvik::Answers {

const V2QuestionContent* dataByLanguageID(const V2Question& question, const QString& languageId) {
  for (const V2QuestionContent& content : question.questionContents)
    if (content.languageID == languageId) return &content;
  return nullptr;
}

const V2QuestionContent* dataByLanguage(const V2Question& question, const V2Language& language) {
  return dataByLanguageID(question, language.id);
}

std::vector<bool> correctAnswers(const V2Question& question) {
  std::vector<bool> flags;
  if (question.questionContents.empty()) return flags;
  for (const V2QuestionContentAnswer& answer : question.questionContents.front().answers) flags.push_back(answer.correct);
  return flags;
}

void randomizeOrder(V2Question& question, Rng& rng) {
  // Without this, a question without content would fail in front().
  if (question.questionContents.empty()) return;
  const size_t count = question.questionContents.front().answers.size();
  if (count < 1 || count > 4)
    throw std::logic_error("Only 1–4 answers are supported; found " + std::to_string(count) + ".");
  // Checked before anything moves, so a refused question keeps its order.
  for (const V2QuestionContent& content : question.questionContents)
    if (content.answers.size() != count)
      throw std::logic_error("Inconsistent answer counts: expected " + std::to_string(count) + ", found " +
                             std::to_string(content.answers.size()) + ".");
  std::vector<size_t> permutation(count);
  std::iota(permutation.begin(), permutation.end(), size_t(0));
  shuffle(permutation, rng);
  for (V2QuestionContent& content : question.questionContents) {
    std::vector<V2QuestionContentAnswer> shuffled;
    shuffled.reserve(count);
    // With the permutation {2, 0, 1}, answers A, B, C become C, A, B in every content. Each index
    // occurs once, so no answer is moved from twice.
    for (size_t from : permutation) shuffled.push_back(std::move(content.answers[from]));
    content.answers = std::move(shuffled);
  }
}

}  // namespace morvik::Answers
