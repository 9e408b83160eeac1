/*
 * Builds the bodies that open, start and end learning sessions. A learner's session carries its
 * questions from the opening, and only for the exam types; an exam computer's session opens with
 * its exam models alone and receives its questions with the start body. Start and finish times are
 * read from the clock when a body is built, so build each one at the moment it describes.
 */
#include "models/learning/session_bodies.h"

#include "models/learning/shown_answer_order.h"

#include <algorithm>

namespace {

constexpr qint64 kDefaultPassedPercentage = 80;

// The list is taken by value, so the caller's order is untouched. std::unique drops only
// neighbouring duplicates, which is why the sort comes first: 7, 3, 7 becomes 3, 7, 7 and then 3,
// 7.
QList<qint64> distinctAscending(QList<qint64> ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

V2LearningSessionQuestion sessionQuestion(const DrawnQuestion& drawn) {
  V2LearningSessionQuestion entry;
  entry.questionID = drawn.question.id;
  entry.questionCatalogVersionID = drawn.catalogVersionID.value_or(0);
  entry.examModelID = drawn.examModelID;
  entry.answersOrder = shownAnswerOrder(drawn.question);
  return entry;
}

}  // namespace

bool sessionTypeCarriesQuestions(const QString& type) {
  return type == u"learning_exam" || type == u"simulated_exam" || type == u"preliminary_exam" || type == u"exam";
}

std::vector<V2LearningSessionQuestion> sessionQuestions(const QString& type, std::span<const DrawnQuestion> drawn) {
  std::vector<V2LearningSessionQuestion> questions;
  // The type is compared exactly, so an unknown or differently spelled one also yields an empty
  // list.
  if (!sessionTypeCarriesQuestions(type)) return questions;
  questions.reserve(drawn.size());
  for (const auto& question : drawn) questions.push_back(sessionQuestion(question));
  return questions;
}

V2StudentLearningSessionPut studentSessionPut(const QString& type, const QList<qint64>& examModelIDs,
                                              const QString& languageID, std::span<const DrawnQuestion> drawn) {
  V2StudentLearningSessionPut body;
  body.type = type.isEmpty() ? QStringLiteral("learning") : type;
  body.startedAt = DateTime::now();
  // Passes body.type, in which an empty type has already become "learning", so that the questions
  // always fit the type sent.
  body.questions = sessionQuestions(body.type, drawn);
  body.examModelIDs = distinctAscending(examModelIDs);
  body.languageID = languageID;
  return body;
}

V2StudentLearningSessionPatchEnd studentSessionEnd() {
  V2StudentLearningSessionPatchEnd body;
  body.finishedAt = DateTime::now();
  return body;
}

V2ExamComputerLearningSessionPut examComputerSessionPut(const QList<qint64>& examModelIDs, const QString& languageID,
                                                        const std::optional<QString>& retryLearningSessionID) {
  V2ExamComputerLearningSessionPut body;
  body.examModelIDs = distinctAscending(examModelIDs);
  body.languageID = languageID;
  body.retryLearningSessionID = retryLearningSessionID;
  return body;
}

V2ExamComputerLearningSessionPatchStart examComputerSessionStart(const V2ExamComputer& computer,
                                                                 std::vector<V2LearningSessionQuestion> questions) {
  V2ExamComputerLearningSessionPatchStart body;
  body.startedAt = DateTime::now();
  // A stored 0 counts as no pass mark: 0 starts the session with 80, while 65 stays 65.
  body.passedPercentage = computer.passedPercentage == 0 ? kDefaultPassedPercentage : computer.passedPercentage;
  body.questions = std::move(questions);
  body.languageID = std::nullopt;
  return body;
}

V2ExamComputerLearningSessionPatchEnd examComputerSessionEnd() {
  V2ExamComputerLearningSessionPatchEnd body;
  body.finishedAt = DateTime::now();
  return body;
}
