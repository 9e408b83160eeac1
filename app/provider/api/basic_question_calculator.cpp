/*
 * Indexes a shared catalogue set through raw pointers into it, so the set is held for as long as
 * they are. updateCatalog rebuilds the question list and the id map, then derives the saved list
 * from the question list. After a savedAt changes, updateSavedQuestions has to run again, or the
 * saved list keeps its old content and order.
 */
#include "basic_question_calculator.h"

#include "models/learning/answer_bodies.h"
#include "models/v2_exam_model.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_question_answer_post.h"
#include "models/v2_topic.h"

#include <algorithm>
#include <unordered_map>

namespace morvik {

void BasicQuestionCalculator::updateCatalog(std::shared_ptr<QuestionCatalogSet> catalogs) {
  catalogs_ = std::move(catalogs);
  questions_.clear();
  questionsById_.clear();
  std::unordered_map<qint64, size_t> positions;
  // The set must not be null. Its vectors must not grow afterwards either, since reallocation
  // would leave the stored pointers dangling.
  for (V2QuestionCatalog& catalog : *catalogs_)
    for (V2ExamModel& examModel : catalog.examModels)
      for (V2ExamModelPart& part : examModel.examModelParts)
        for (V2Topic& topic : part.topics)
          for (V2Question& question : topic.questions) {
            // Ids 7, 9, 7 give two entries: the second 7 takes over position 0, and 9 stays at
            // position 1.
            const auto [position, isNew] = positions.try_emplace(question.id, questions_.size());
            if (isNew)
              questions_.push_back(&question);
            else
              questions_[position->second] = &question;
            // Inserting again overwrites, so the map and the list agree on the last object met.
            questionsById_.insert(question.id, &question);
          }
  updateSavedQuestions();
}

QCoro::Task<> BasicQuestionCalculator::updateQuestionAnswers() { co_return; }

void BasicQuestionCalculator::updateQuestionAnswersPost(const V2QuestionAnswersPost& answers) {
  for (const V2QuestionAnswerPost& posted : answers.answers)
    progress_.questionAnswers.push_back(questionAnswerFromPost(posted));
}

void BasicQuestionCalculator::updateSavedQuestions() {
  savedQuestions_.clear();
  std::copy_if(questions_.begin(), questions_.end(), std::back_inserter(savedQuestions_),
               [](const V2Question* question) { return question->savedAt.has_value(); });
  // The filter above lets the comparison dereference savedAt; equal marks keep their catalogue
  // order.
  std::stable_sort(savedQuestions_.begin(), savedQuestions_.end(),
                   [](const V2Question* a, const V2Question* b) { return *b->savedAt < *a->savedAt; });
}

}  // namespace morvik
