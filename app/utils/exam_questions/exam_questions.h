#pragma once
// Draws an exam of an exam model: per difficulty the model's quota of main questions, per part
// its count, every main question once, each followed by its additional question, in topic order.

#include "rng.h"

#include "provider/learning/catalog_index.h"
#include "provider/learning/question_pairing.h"

#include "models/v2_exam_model.h"
#include "models/v2_question.h"

#include <stdexcept>
#include <vector>

namespace morvik {

// Why an attempt failed; the text goes to the debug log only. A failure that the next attempt
// would meet again is not retryable.
class ExamDrawFailure : public std::runtime_error {
 public:
  ExamDrawFailure(const QString& message, bool retryable);
  bool retryable() const { return retryable_; }

 private:
  bool retryable_;
};

// A main question and the part (by id) that it was drawn for.
struct DrawnQuestion {
  V2Question* question = nullptr;
  qint64 partId = 0;
};

namespace ExamQuestions {

inline constexpr int kAttempts = 50;

// One exam; empty when the model cannot be drawn. Never throws for a failed draw.
std::vector<V2ExamQuestion> calculateExamQuestions(V2ExamModel& examModel, const CatalogIndex& index, Rng& rng);

// One attempt: the main questions, shuffled; throws ExamDrawFailure.
std::vector<DrawnQuestion> _calculateExamQuestions(V2ExamModel& examModel, const CatalogIndex& index, Rng& rng);

// Throws ExamDrawFailure unless the questions meet the model's quotas and part counts, each
// question counted once for the part that drew it, and no id is repeated.
void validate(const V2ExamModel& examModel, const std::vector<DrawnQuestion>& questions);

// Grouped by topic id in ascending order, each group in the order given.
std::vector<V2ExamQuestion> sortQuestionsByTopics(std::vector<V2ExamQuestion> questions);

}  // namespace ExamQuestions
}  // namespace morvik
