#pragma once
// The bodies that open, start and close learning sessions, for a learner and for an exam computer.

#include "models/v2_exam_computer.h"
#include "models/v2_exam_computer_learning_session_patch_end.h"
#include "models/v2_exam_computer_learning_session_patch_start.h"
#include "models/v2_exam_computer_learning_session_put.h"
#include "models/v2_learning_session_question.h"
#include "models/v2_question.h"
#include "models/v2_student_learning_session_patch_end.h"
#include "models/v2_student_learning_session_put.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// One question of the screen, as drawn; `question` holds its answers in the order shown.
struct DrawnQuestion {
  const V2Question& question;
  std::optional<qint64> catalogVersionID;  // the version the engine recorded for the question
  std::optional<qint64> examModelID;       // set only for a question drawn for an exam simulation
};

// "learning_exam", "simulated_exam", "preliminary_exam" and "exam" carry their questions.
bool sessionTypeCarriesQuestions(const QString& type);

// The session's questions in screen order for the exam types; none for any other type.
std::vector<V2LearningSessionQuestion> sessionQuestions(const QString& type, std::span<const DrawnQuestion> drawn);

// An empty type opens a "learning" session; exam models are sent once each, ascending.
V2StudentLearningSessionPut studentSessionPut(const QString& type, const QList<qint64>& examModelIDs,
                                              const QString& languageID, std::span<const DrawnQuestion> drawn);
V2StudentLearningSessionPatchEnd studentSessionEnd();

V2ExamComputerLearningSessionPut examComputerSessionPut(const QList<qint64>& examModelIDs, const QString& languageID,
                                                        const std::optional<QString>& retryLearningSessionID);
// The computer's pass mark, 80 when it has none; the language is left out.
V2ExamComputerLearningSessionPatchStart examComputerSessionStart(const V2ExamComputer& computer,
                                                                 std::vector<V2LearningSessionQuestion> questions);
V2ExamComputerLearningSessionPatchEnd examComputerSessionEnd();
