#pragma once
// The bodies the question screen sends for an answered or saved question.

#include "models/v2_question.h"
#include "models/v2_question_answer.h"
#include "models/v2_question_answer_post.h"
#include "models/v2_question_answers_post.h"
#include "models/v2_saved_question_put.h"

#include <QList>
#include <QString>

#include <optional>

// What the question screen knows when the learner reveals the answer.
struct AnswerReveal {
  bool correct = false;
  QList<bool> selection;                     // one tick per answer, in shown order
  std::optional<qint64> catalogVersionID;    // the version the engine recorded for the question
  qint64 millisecondsShown = 0;              // from showing the question to the reveal
  std::optional<qint64> examModelID;         // set only for a question drawn for an exam simulation
  std::optional<QString> learningSessionID;  // the open session, if any
};

// The answer as revealed; `question` holds its answers in the order they were shown.
V2QuestionAnswerPost answerPostFromReveal(const V2Question& question, const AnswerReveal& reveal);

// Completes a revealed answer when it is sent and wraps it as the only answer of the body; an
// answer sent at its check (an exam's) has no review time.
V2QuestionAnswersPost answersPostForSending(V2QuestionAnswerPost answer, std::optional<qint64> millisecondsSinceReveal,
                                            const std::optional<QString>& openSessionID);

// The progress entry that a posted answer adds locally.
V2QuestionAnswer questionAnswerFromPost(const V2QuestionAnswerPost& post);

V2SavedQuestionPut savedQuestionPut();
