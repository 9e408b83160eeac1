/*
 * Binds the abstract QuestionScreenServices to the running program. The const lookups answer at
 * once, while the session, answer and speech calls return QCoro tasks whose result or exception
 * arrives when they are awaited. Navigation methods that concern one particular screen are given
 * its route id. The object's own state is just the random generator; the other answers are looked
 * up at each call, so two of them can differ if the program's state changes in between.
 */
#pragma once
// The question screen's services in the program: the process's store and learning engine, the
// station's state and the root and nested navigators.

#include "question_screen_services.h"

namespace morvik {

class StoreQuestionScreenServices : public QuestionScreenServices {
 public:
  StoreQuestionScreenServices();

  std::shared_ptr<const CatalogIndex> catalogIndex() const override;
  const std::vector<V2QuestionCatalog>& catalogs() const override;
  const V2Language* language() const override;
  const V2Student* student() const override;
  const V2ExamComputer& examComputer() const override;
  bool stationMode() const override;
  QString examCode() const override;
  bool hintsEnabled() const override;
  bool explanationsEnabled() const override;
  bool reachedLimitForQuestionInPeriod(qint64 questionId) const override;
  QString apiBase() const override;
  // Hands out the generator itself, not a copy: each draw advances the sequence for whoever draws
  // next.
  Rng& random() override { return rng_; }

  QCoro::Task<V2LearningSession> postStudentSession(V2StudentLearningSessionPut body) override;
  QCoro::Task<> finishStudentSession(QString sessionId, V2StudentLearningSessionPatchEnd body) override;
  QCoro::Task<V2LearningSession> postExamComputerSession(V2ExamComputerLearningSessionPut body,
                                                         QString token) override;
  QCoro::Task<> startExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchStart body,
                                         QString token) override;
  QCoro::Task<> finishExamComputerSession(QString sessionId, V2ExamComputerLearningSessionPatchEnd body,
                                          QString token) override;
  QCoro::Task<> deleteCurrentExamComputerSession(QString token) override;
  QCoro::Task<> reloadOpenExamComputerSessions(QString token) override;
  QCoro::Task<> postStudentAnswers(V2QuestionAnswersPost body) override;
  QCoro::Task<> postExamComputerAnswer(V2QuestionAnswersPost body, QString token) override;
  QCoro::Task<TextToSpeechPost> textToSpeech(TextToSpeechPost body) override;

  void reportFailure(const std::exception& failure) override;
  void showResult(PageRoute result, int ownRouteId) override;
  void backToFirstRoute() override;
  void guardBackRequests(int routeId, std::function<void()> onBack) override;

 private:
  // Seeded from the clock in the constructor, so code that needs repeatable draws has to supply
  // its own services.
  Rng rng_;
};

}  // namespace morvik
