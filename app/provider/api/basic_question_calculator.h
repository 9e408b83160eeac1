#pragma once
// The learning engine as far as the store needs it today: the questions of the loaded
// catalogues, found by id, the saved ones, and the school and progress it was given. Working
// out each question's progress from the answers is left to the learning engine proper: until
// it lands, recomputing does nothing and answers only join the progress.

#include "question_calculator.h"

#include <QHash>

namespace morvik {

class BasicQuestionCalculator : public QuestionCalculator {
 public:
  void setDrivingSchool(std::optional<V2DrivingSchool> school) override { drivingSchool_ = std::move(school); }
  void setQuestionProgress(V2QuestionProgress progress) override { progress_ = std::move(progress); }

  // Each question once, in the order it first appears (exam model, part, topic); a question
  // listed in several topics is the object met last.
  void updateCatalog(std::shared_ptr<QuestionCatalogSet> catalogs) override;
  const std::vector<V2Question*>& allQuestions() const override { return questions_; }
  V2Question* questionById(qint64 id) const override { return questionsById_.value(id); }

  QCoro::Task<> updateQuestionAnswers() override;
  void updateQuestionAnswersPost(const V2QuestionAnswersPost& answers) override;
  // Newest mark first.
  void updateSavedQuestions() override;

  const std::optional<V2DrivingSchool>& drivingSchool() const { return drivingSchool_; }
  const V2QuestionProgress& questionProgress() const { return progress_; }
  const std::vector<V2Question*>& savedQuestions() const { return savedQuestions_; }

 private:
  std::optional<V2DrivingSchool> drivingSchool_;
  V2QuestionProgress progress_;
  std::shared_ptr<QuestionCatalogSet> catalogs_;
  std::vector<V2Question*> questions_;
  QHash<qint64, V2Question*> questionsById_;
  std::vector<V2Question*> savedQuestions_;
};

}  // namespace morvik
