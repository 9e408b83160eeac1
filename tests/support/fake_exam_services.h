/*
 * Answers the exam screens from public fields that a test fills in beforehand, and appends the
 * actions they trigger to one list in call order. Plain getters and the feedback question leave no
 * trace there. The catalogue has to be set before index() is called, because the pointer is
 * dereferenced unchecked.
 */
#pragma once
// Exam services that record what the screens ask for.

#include "exam_services.h"

#include <map>

namespace morvik::test {

class FakeExamServices : public ExamServices {
 public:
  const CatalogIndex& index() const override { return *catalogue; }
  const V2Language* language() const override { return hasLanguage ? &german : nullptr; }
  const V2Student* student() const override { return learner ? &*learner : nullptr; }
  const std::vector<V2Language>& languages() const override { return languageList; }
  const V2ExamComputer& examComputer() const override { return computer; }
  bool stationMode() const override { return station; }
  // Both counts come from one pair: with {30, 12} stored for a model, this gives 30 and the
  // unanswered count gives 12.
  qsizetype examModelQuestionCount(const V2ExamModel& examModel) const override { return practice(examModel).first; }
  qsizetype examModelUnansweredCount(const V2ExamModel& examModel) const override { return practice(examModel).second; }
  qsizetype questionAnswersAmount() const override { return answers; }
  bool isFeedbackDialogEnabled() const override { return feedbackEnabled; }
  // Hands out the prepared list, the same one on every draw, and leaves the exam model untouched.
  // An id without a prepared exam gives an empty list.
  ExamQuestionList draw(V2ExamModel& examModel) override {
    events.push_back("draw " + std::to_string(examModel.id));
    const auto found = exams.find(examModel.id);
    return found == exams.end() ? ExamQuestionList() : found->second;
  }
  void openQuestionScreen(QuestionScreenRequest request) override {
    events.push_back("open");
    opened.push_back(std::move(request));
  }
  // Adds to both lists, while a plain open adds only to the requests. After one open and one
  // reopen there are two requests but one holder, so their indexes do not line up.
  void reopenQuestionScreen(QuestionScreenRequest request, Navigator* holder) override {
    events.push_back("reopen");
    holders.push_back(holder);
    opened.push_back(std::move(request));
  }
  void openFeedback() override { events.push_back("feedback"); }
  void setLocale(const QString& languageId) override { events.push_back("locale " + languageId.toStdString()); }
  // The callback is kept, not run: the test calls passwordAccepted itself to play a correct
  // password. A second request replaces the first callback.
  void askPassword(std::function<void()> onSuccess) override {
    events.push_back("password");
    passwordAccepted = std::move(onSuccess);
  }
  QCoro::Task<bool> shouldShowFeedbackDialog() override { co_return feedbackDue; }
  bool isReviewDialogEnabled() const override { return reviewEnabled; }
  QCoro::Task<> showReviewDialog() override {
    events.push_back("review");
    co_return;
  }

  // A model with no entry counts as having no questions, not as an error.
  std::pair<qsizetype, qsizetype> practice(const V2ExamModel& examModel) const {
    const auto found = practised.find(examModel.id);
    return found == practised.end() ? std::pair<qsizetype, qsizetype>{0, 0} : found->second;
  }

  std::shared_ptr<const CatalogIndex> catalogue;
  V2Language german;
  bool hasLanguage = true;
  std::optional<V2Student> learner;
  std::vector<V2Language> languageList;
  V2ExamComputer computer;
  bool station = false;
  std::map<qint64, std::pair<qsizetype, qsizetype>> practised;  // exam model -> total, never answered
  qsizetype answers = 0;
  bool feedbackEnabled = false;
  bool feedbackDue = false;
  bool reviewEnabled = false;
  std::map<qint64, ExamQuestionList> exams;

  std::vector<std::string> events;
  std::vector<QuestionScreenRequest> opened;
  std::vector<Navigator*> holders;  // of each reopening
  std::function<void()> passwordAccepted;
};

}  // namespace morvik::test
