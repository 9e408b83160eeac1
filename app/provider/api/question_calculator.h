#pragma once
// What the store needs of the learning engine: it hands over the school, the progress and the
// catalogues, and finds questions by id. The engine shares the store's catalogue set, so a
// question found here is the one the store holds, and it lives as long as the engine keeps
// that set.

#include "question_catalog_set.h"

#include "models/v2_driving_school.h"
#include "models/v2_exam_model.h"
#include "models/v2_question.h"
#include "models/v2_question_answer.h"
#include "models/v2_question_answers_post.h"
#include "models/v2_question_progress.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace morvik {

class QuestionCalculator {
 public:
  virtual ~QuestionCalculator() = default;

  // The school of the loaded learner, as the engine's own copy; none before one is loaded.
  virtual void setDrivingSchool(std::optional<V2DrivingSchool> school) = 0;
  virtual void setQuestionProgress(V2QuestionProgress progress) = 0;

  // Rebuilds every index over the given set and keeps it until the next call.
  virtual void updateCatalog(std::shared_ptr<QuestionCatalogSet> catalogs) = 0;
  // Every question of the loaded catalogues.
  virtual const std::vector<V2Question*>& allQuestions() const = 0;
  virtual V2Question* questionById(qint64 id) const = 0;
  // The exam models of the loaded catalogues, catalogue after catalogue.
  virtual const std::vector<V2ExamModel*>& examModels() const = 0;
  // The questions of a topic from the index; empty for an id it does not know.
  virtual const std::vector<V2Question*>& getTopicQuestionsByTopicId(qint64 topicId) const = 0;
  // The progress keeps its resets and takes these answers; updateQuestionAnswers recomputes.
  virtual void replaceQuestionAnswers(std::vector<V2QuestionAnswer> answers) = 0;

  // Recomputes every question's progress from the progress and the catalogues.
  virtual QCoro::Task<> updateQuestionAnswers() = 0;
  // Adds the answers to the local progress and recomputes what they affect.
  virtual void updateQuestionAnswersPost(const V2QuestionAnswersPost& answers) = 0;
  // Rebuilds the sorted list of questions whose savedAt is set.
  virtual void updateSavedQuestions() = 0;
};

}  // namespace morvik
