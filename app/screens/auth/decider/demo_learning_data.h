#pragma once
// Demo answers for a learner whose record asks for them: generated here, never sent.

#include "provider/api/question_calculator.h"

#include "models/runtime/date_time.h"
#include "models/v2_question_answer.h"

#include <functional>
#include <vector>

namespace morvik {

struct DemoLearningData {
  std::vector<V2QuestionAnswer> answers;
  int draws = 0;  // addAnswer steps, including those a capped topic turned away
};

// Seeded with 1949: 3 × questions answers spread over eight days ending ten days ago, then 142
// an hour ago; a fifth of the draws go to the special topics, each capped at 4 × its questions
// + 1 answers. Nothing without questions.
DemoLearningData makeDemoLearningData(const QuestionCalculator& engine, const std::function<DateTime()>& now);

}  // namespace morvik
