/*
 * Builds the bodies for answered and saved questions. An answer takes two steps: the reveal fixes
 * its order, date and answer time, then sending adds the review time and wraps it in a list. The
 * same post also yields the local progress entry. Durations come in as milliseconds and go out as
 * seconds, so 1500 becomes 1.5.
 */
#include "models/learning/answer_bodies.h"

#include "models/learning/shown_answer_order.h"

namespace {

double seconds(qint64 milliseconds) { return static_cast<double>(milliseconds) / 1000.0; }

}  // namespace

V2QuestionAnswerPost answerPostFromReveal(const V2Question& question, const AnswerReveal& reveal) {
  V2QuestionAnswerPost post;
  post.correct = reveal.correct;
  post.answersSelection = reveal.selection;
  post.answersOrder = shownAnswerOrder(question);
  post.questionID = question.id;
  // Falls back to 0 when no version was recorded, as the session's questions do.
  post.questionCatalogVersionID = reveal.catalogVersionID.value_or(0);
  post.answerTimeSeconds = seconds(reveal.millisecondsShown);
  post.reviewTimeSeconds = std::nullopt;
  post.examModelID = reveal.examModelID;
  // Sending leaves this date alone, so it stays the moment of the reveal.
  post.date = DateTime::now();
  post.learningSessionID = reveal.learningSessionID;
  return post;
}

V2QuestionAnswersPost answersPostForSending(V2QuestionAnswerPost answer, std::optional<qint64> millisecondsSinceReveal,
                                            const std::optional<QString>& openSessionID) {
  answer.reviewTimeSeconds =
      millisecondsSinceReveal ? std::optional<double>(seconds(*millisecondsSinceReveal)) : std::nullopt;
  // A session open at sending replaces the one noted at the reveal; without one, the noted session
  // stays.
  if (openSessionID) answer.learningSessionID = openSessionID;
  V2QuestionAnswersPost body;
  body.answers.push_back(std::move(answer));
  return body;
}

V2QuestionAnswer questionAnswerFromPost(const V2QuestionAnswerPost& post) {
  V2QuestionAnswer answer;
  answer.correct = post.correct;
  answer.questionID = post.questionID;
  answer.answerTimeSeconds = post.answerTimeSeconds;
  answer.reviewTimeSeconds = std::nullopt;
  answer.date = post.date;
  // The local entry names no session, even when the post does.
  answer.studentLearningSessionID = std::nullopt;
  return answer;
}

V2SavedQuestionPut savedQuestionPut() {
  V2SavedQuestionPut body;
  body.savedAt = DateTime::now();
  return body;
}
