/*
 * Maps display places to catalogue places: answers shown with original indexes 2, 0, 1 give
 * exactly that list, whose first entry belongs to the top answer.
 */
#include "models/learning/shown_answer_order.h"

#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"

QList<qint64> shownAnswerOrder(const V2Question& question) {
  QList<qint64> order;
  if (question.questionContents.empty()) return order;
  const auto& answers = question.questionContents.front().answers;
  order.reserve(static_cast<qsizetype>(answers.size()));
  for (const auto& answer : answers) order.append(answer.originalIndex);
  return order;
}
