#pragma once
// What the exam screens need of the process: the store's records, the draw, the navigator, the
// language and the station's password prompt. The app's come from the store (StoreExamServices);
// tests give fakes.

#include "question_screen_request.h"

#include "provider/learning/catalog_index.h"

#include "models/v2_exam_computer.h"
#include "models/v2_language.h"
#include "models/v2_student.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace morvik {

class Navigator;

class ExamServices {
 public:
  virtual ~ExamServices() = default;

  // Records, read when used.
  virtual const CatalogIndex& index() const = 0;
  virtual const V2Language* language() const = 0;  // the current one
  virtual const V2Student* student() const = 0;
  virtual const std::vector<V2Language>& languages() const = 0;
  virtual const V2ExamComputer& examComputer() const = 0;
  virtual bool stationMode() const = 0;  // an exam computer
  // The practice figures of the learning engine.
  virtual qsizetype examModelQuestionCount(const V2ExamModel& examModel) const = 0;
  virtual qsizetype examModelUnansweredCount(const V2ExamModel& examModel) const = 0;
  virtual qsizetype questionAnswersAmount() const = 0;
  // The school offers the app-feedback dialog to learners.
  virtual bool isFeedbackDialogEnabled() const = 0;

  // One exam of the model; empty when it cannot be drawn.
  virtual ExamQuestionList draw(V2ExamModel& examModel) = 0;
  // Pushes the question screen on the root navigator as a full-screen dialog.
  virtual void openQuestionScreen(QuestionScreenRequest request) = 0;
  // Returns the navigator that holds the result (the root one when none is given) to its first
  // route, then opens the question screen on the root navigator.
  virtual void reopenQuestionScreen(QuestionScreenRequest request, Navigator* holder) = 0;
  virtual void openFeedback() = 0;
  virtual void setLocale(const QString& languageId) = 0;
  // The station's password prompt: runs onSuccess after the right password, else nothing.
  virtual void askPassword(std::function<void()> onSuccess) = 0;
  virtual QCoro::Task<bool> shouldShowFeedbackDialog() = 0;
  virtual bool isReviewDialogEnabled() const = 0;
  virtual QCoro::Task<> showReviewDialog() = 0;
};

// The process's services (the store's, which live until the process ends), unless the gallery
// has put its own in place.
ExamServices& appExamServices();
void setAppExamServices(ExamServices* services);

}  // namespace morvik
