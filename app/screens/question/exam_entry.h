#pragma once
// The ways into an exam once its questions are drawn: a learner may be advised to practise
// first and then chooses a simulated exam or one in learning mode; an exam computer opens the
// official exam at once. No exam opens without questions.

#include "exam_services.h"

namespace morvik {

class ExamEntry {
 public:
  class Dialogs {
   public:
    virtual ~Dialogs() = default;
    // "Lerne vorher noch etwas!" with the message; "Trotzdem prüfen" calls startAnyway().
    virtual void showPracticeWarning(const QString& message) = 0;
    // "Wie möchtest du dein Geschick prüfen?": toExamMode() or toLearnMode().
    virtual void showModeChoice() = 0;
    // "Prüfung Zusammenstellung": no exam could be drawn.
    virtual void showNothingDrawn() = 0;
  };

  ExamEntry(ExamServices& services, Dialogs& dialogs) : services_(services), dialogs_(dialogs) {}

  // The learner's start: warns when less than 60 % of the models' questions were practised.
  void startWithPracticeCheck(std::vector<V2ExamModel*> examModels, ExamQuestionList questions);
  // Opens the exam (the exam computer's official one, or the learner's mode choice).
  void start(std::vector<V2ExamModel*> examModels, ExamQuestionList questions);
  void startAnyway();
  void toExamMode();
  void toLearnMode();

  // The warning for these models, empty when none is due.
  QString practiceWarning(const std::vector<V2ExamModel*>& examModels) const;

 private:
  ExamServices& services_;
  Dialogs& dialogs_;
  std::vector<V2ExamModel*> examModels_;
  ExamQuestionList questions_;
};

}  // namespace morvik
