#pragma once
// The learning engine: the catalogue indexes, every question's level as a percentage (now and
// as of the start of the day), the topic means, the exam models' grades and the never-answered
// questions. Views read it synchronously; only the store's loaders, the answer post and the
// saved marks change it.

#include "answers_age.h"
#include "catalog_index.h"
#include "daily_workload.h"
#include "grades.h"
#include "question_level.h"

#include "provider/api/question_calculator.h"

#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_question_answer.h"
#include "models/v2_question_progress.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace morvik {

class LearningEngine : public QuestionCalculator {
 public:
  using Clock = std::function<DateTime()>;
  // Hands the event loop a turn during a long recomputation.
  using Yield = std::function<QCoro::Task<>()>;

  // A recomputation yields after this many answered questions.
  static constexpr int kQuestionsPerSlice = 500;
  // ... and after this many answers while grouping them.
  static constexpr int kAnswersPerSlice = 50'000;

  explicit LearningEngine(Clock clock = &DateTime::now, Yield yield = {});

  void setDrivingSchool(std::optional<V2DrivingSchool> school) override;
  void setQuestionProgress(V2QuestionProgress progress) override;
  void updateCatalog(std::shared_ptr<QuestionCatalogSet> catalogs) override;
  const std::vector<V2Question*>& allQuestions() const override { return index_->questions; }
  V2Question* questionById(qint64 id) const override { return index_->questionById(id); }
  const std::vector<V2ExamModel*>& examModels() const override { return index_->examModels; }
  void replaceQuestionAnswers(std::vector<V2QuestionAnswer> answers) override;
  QCoro::Task<> updateQuestionAnswers() override;
  void updateQuestionAnswersPost(const V2QuestionAnswersPost& answers) override;
  void updateSavedQuestions() override;

  // Inputs.
  const V2DrivingSchool* drivingSchool() const { return drivingSchool_.get(); }
  const V2QuestionProgress& questionProgress() const { return *progress_; }
  const std::vector<V2QuestionAnswer>& questionAnswers() const;
  qsizetype questionAnswersAmount() const { return qsizetype(questionAnswers().size()); }

  // Catalogue indexes (the handle keeps the catalogue set alive).
  const std::shared_ptr<const CatalogIndex>& catalogIndex() const { return index_; }
  const CatalogIndex& index() const { return *index_; }
  const std::vector<V2Question*>& savedQuestions() const { return savedQuestions_; }

  // Answers and levels.
  const AnswersByQuestion& answersByQuestion() const { return answers_.byQuestion; }
  const AnswersByQuestion& answersByQuestionBeforeToday() const { return answers_.beforeToday; }
  const std::unordered_map<qint64, double>& questionPercentages() const { return answers_.percentages; }
  const std::unordered_map<qint64, double>& questionPercentagesStartOfDay() const {
    return answers_.percentagesStartOfDay;
  }
  const std::unordered_set<qint64>& answeredQuestionIds() const { return answers_.answered; }
  const std::unordered_map<qint64, double>& topicPercentages() const { return topicPercentages_; }
  const std::unordered_map<qint64, qsizetype>& topicQuestionCounts() const { return topicQuestionCounts_; }
  const std::unordered_map<qint64, std::vector<Grade>>& examModelGrades() const { return examModelGrades_; }
  const std::unordered_map<qint64, std::vector<V2Question*>>& examModelUnansweredQuestions() const {
    return examModelUnanswered_;
  }

  // Lookups: an id that is not present gives an empty result.
  const std::vector<V2Question*>& getExamModelQuestions(const V2ExamModel& examModel) const;
  const std::vector<Grade>& getExamModelGrades(const V2ExamModel& examModel) const;
  const std::vector<V2Question*>& getExamModelUnansweredQuestions(const V2ExamModel& examModel) const;
  const std::vector<V2Question*>& getTopicQuestionsByTopicId(qint64 topicId) const override;
  const ViewTopic* topicByID(qint64 topicId) const;
  std::vector<V2ExamModel*> getTopicExamModels(qint64 topicId) const;
  struct PercentageCount {
    double percentage = 0;
    qsizetype count = 0;
  };
  PercentageCount getTopicPercentageCount(qint64 topicId) const;
  V2ExamModel* getQuestionExamModel(const V2Question& question) const;
  bool isAdditionalQuestion(const V2Question& question) const;
  V2Question* getAdditionalQuestion(const V2Question& question) const { return index_->partnerOf(question); }
  double questionPercentage(qint64 questionId) const;

  // Whether a correct answer given now would leave the question's percentage unchanged.
  bool reachedLimitForQuestionInPeriod(qint64 questionId) const;
  // The goal's overall progress (0..100) over its exam models, weighted by their question counts.
  double totalPercentage(const std::vector<V2GoalExamModelSetting>& settings) const;

  // The level of answers of one question under the current school and resets.
  double calculateQuestionPercentage(std::span<const CountedAnswer> answers) const;

  // The daily workload towards a goal (memoised; see DailyWorkload).
  int todayRequiredAnswers(const V2LearningAlgorithm& algorithm, const std::vector<V2GoalExamModelSetting>& settings,
                           const DateTime& targetDate, double targetPercentage) const {
    return workload_.todayRequiredAnswers(algorithm, settings, targetDate, targetPercentage);
  }
  int todayMadeAnswers(const std::vector<V2GoalExamModelSetting>& settings) const {
    return workload_.todayMadeAnswers(settings);
  }

  DateTime now() const { return clock_(); }
  // Changes whenever anything the figures are worked out from changes.
  quint64 answerState() const { return answerState_; }

 private:
  struct AnswerMaps {
    AnswersByQuestion byQuestion;
    AnswersByQuestion beforeToday;
    std::unordered_map<qint64, double> percentages;
    std::unordered_map<qint64, double> percentagesStartOfDay;
    std::unordered_set<qint64> answered;
    std::unordered_set<qint64> withAnyAnswer;  // any answer in the progress, known or not
  };
  struct PostedAnswer {
    qint64 questionId;
    CountedAnswer answer;
  };

  void applyPosted(const PostedAnswer& posted);
  void applyCap(std::unordered_map<qint64, double>& percentages) const;
  void updateTopicMap();
  void updateExamModelMaps();

  Clock clock_;
  Yield yield_;
  std::shared_ptr<const V2DrivingSchool> drivingSchool_;
  std::shared_ptr<V2QuestionProgress> progress_;
  std::shared_ptr<const CatalogIndex> index_;
  std::vector<V2Question*> savedQuestions_;

  AnswerMaps answers_;
  std::unordered_map<qint64, double> topicPercentages_;
  std::unordered_map<qint64, qsizetype> topicQuestionCounts_;
  std::unordered_map<qint64, std::vector<Grade>> examModelGrades_;
  std::unordered_map<qint64, std::vector<V2Question*>> examModelUnanswered_;

  // Bumped by every catalogue update and every recomputation start: a recomputation whose
  // number is no longer current drops its result.
  quint64 generation_ = 0;
  quint64 answerState_ = 0;
  mutable DailyWorkload workload_{*this};
  int runningRecomputations_ = 0;
  // Answers posted while a recomputation runs, applied again onto the result it installs.
  std::vector<PostedAnswer> postedDuringRecomputation_;
  // Expires with the engine, so a suspended recomputation knows not to touch it.
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace morvik
