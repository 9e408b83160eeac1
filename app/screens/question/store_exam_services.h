#pragma once
// The exam screens' services in the program: the process's store, its learning engine, the
// root navigator and the text lookup.

#include "exam_services.h"

#include "utils/navigation/page_route.h"

#include <QVariantList>

namespace morvik {

// The question screen's route for a request.
PageRoute questionScreenRoute(const QuestionScreenRequest& request);
// The questions' ids, as pages take them.
QVariantList questionIdList(const std::vector<V2Question*>& questions);
// The overview of a card's questions (a grade card, a topic card).
PageRoute questionOverviewRoute(const QString& title, const std::vector<V2Question*>& questions, bool showGradeCards,
                                const QString& heroTagPrefix);

class StoreExamServices : public ExamServices {
 public:
  const CatalogIndex& index() const override;
  const V2Language* language() const override;
  const V2Student* student() const override;
  const std::vector<V2Language>& languages() const override;
  const V2ExamComputer& examComputer() const override;
  bool stationMode() const override;
  qsizetype examModelQuestionCount(const V2ExamModel& examModel) const override;
  qsizetype examModelUnansweredCount(const V2ExamModel& examModel) const override;
  qsizetype questionAnswersAmount() const override;
  bool isFeedbackDialogEnabled() const override;
  ExamQuestionList draw(V2ExamModel& examModel) override;
  void openQuestionScreen(QuestionScreenRequest request) override;
  void reopenQuestionScreen(QuestionScreenRequest request, Navigator* holder) override;
  void openFeedback() override;
  void setLocale(const QString& languageId) override;
  void askPassword(std::function<void()> onSuccess) override;
  QCoro::Task<bool> shouldShowFeedbackDialog() override;
  bool isReviewDialogEnabled() const override;
  QCoro::Task<> showReviewDialog() override;
};

}  // namespace morvik
