#pragma once
// What the question screen and its pages need of the process: the store's records and
// requests, the station's state, the random source and the navigator. The app's come from the
// store (StoreQuestionScreenServices); tests give fakes.

#include "provider/learning/catalog_index.h"
#include "utils/exam_questions/rng.h"
#include "utils/navigation/page_route.h"

#include "models/text_to_speech_post.h"
#include "models/v2_exam_computer.h"
#include "models/v2_exam_computer_learning_session_patch_end.h"
#include "models/v2_exam_computer_learning_session_patch_start.h"
#include "models/v2_exam_computer_learning_session_put.h"
#include "models/v2_language.h"
#include "models/v2_learning_session.h"
#include "models/v2_question_answers_post.h"
#include "models/v2_question_catalog.h"
#include "models/v2_student.h"
#include "models/v2_student_learning_session_patch_end.h"
#include "models/v2_student_learning_session_put.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace morvik {

class QuestionScreenServices {
 public:
  virtual ~QuestionScreenServices() = default;

  // Records, read when used.
  // The screen keeps the handle, so its questions outlive a catalogue reload.
  virtual std::shared_ptr<const CatalogIndex> catalogIndex() const = 0;
  const CatalogIndex& index() const { return *catalogIndex(); }
  virtual const std::vector<V2QuestionCatalog>& catalogs() const = 0;
  virtual const V2Language* language() const = 0;  // the current one
  virtual const V2Student* student() const = 0;
  virtual const V2ExamComputer& examComputer() const = 0;
  virtual bool stationMode() const = 0;  // an exam computer
  virtual QString examCode() const = 0;  // the station's token
  virtual bool hintsEnabled() const = 0;
  virtual bool explanationsEnabled() const = 0;
  virtual bool reachedLimitForQuestionInPeriod(qint64 questionId) const = 0;
  // The REST base address, which relative audio addresses are taken from.
  virtual QString apiBase() const = 0;
  virtual Rng& random() = 0;

  // Requests.
  virtual QCoro::Task<V2LearningSession> postStudentSession(V2StudentLearningSessionPut body) = 0;
  virtual QCoro::Task<> finishStudentSession(QString sessionId, V2StudentLearningSessionPatchEnd body) = 0;
  virtual QCoro::Task<V2LearningSession> postExamComputerSession(V2ExamComputerLearningSessionPut body,
                                                                 QString token) = 0;
  virtual QCoro::Task<> startExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchStart body,
                                                 QString token) = 0;
  virtual QCoro::Task<> finishExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchEnd body,
                                                  QString token) = 0;
  virtual QCoro::Task<> deleteCurrentExamComputerSession(QString token) = 0;
  virtual QCoro::Task<> reloadOpenExamComputerSessions(QString token) = 0;
  // The learner's answers count locally first; a failed request is the store's to log.
  virtual QCoro::Task<> postStudentAnswers(V2QuestionAnswersPost body) = 0;
  virtual QCoro::Task<> postExamComputerAnswer(V2QuestionAnswersPost body, QString token) = 0;
  virtual QCoro::Task<TextToSpeechPost> textToSpeech(TextToSpeechPost body) = 0;

  // A failure that outlives the page that met it goes to the central error dialog from here.
  virtual void reportFailure(const std::exception& failure) = 0;

  // Navigation. The result goes onto the home page's nested navigator when there is one (the
  // screen's own route then goes), else onto the root cleared to its first route.
  virtual void showResult(PageRoute result, int ownRouteId) = 0;
  virtual void backToFirstRoute() = 0;
  // Back requests (Esc, the back action) on the screen's route run `onBack` instead of closing it.
  virtual void guardBackRequests(int routeId, std::function<void()> onBack) = 0;
};

// The process's services, unless a test or the gallery has put its own in place.
QuestionScreenServices& appQuestionScreenServices();
void setAppQuestionScreenServices(QuestionScreenServices* services);

}  // namespace morvik
