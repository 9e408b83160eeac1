/*
 * Builds the question list for a session and then applies its progress rules to the pages made
 * from it. An additional question is tied to its main one purely by position, directly after it,
 * so moving on, recording and counting all look at neighbouring pages. The page states are the
 * shared data: recording writes them, the other two read them.
 */
#include "question_session.h"

#include "question_answers.h"

#include "utils/exam_questions/rng.h"

#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"

namespace morvik {
namespace {

bool isAdditional(const CatalogIndex& index, const V2ExamQuestion& question) {
  return question.question && index.additionalQuestionIds.contains(question.question->id);
}

}  // namespace

bool isExamMode(QuestionScreenMode mode) {
  return mode == QuestionScreenMode::nuvraExam || mode == QuestionScreenMode::officialExam;
}

std::vector<V2ExamQuestion> prepareSessionQuestions(std::vector<V2ExamQuestion> questions, QuestionScreenMode mode,
                                                    bool shuffleQuestions, bool reorder, const CatalogIndex& index,
                                                    Rng& rng) {
  // Goes first because the answer shuffle below dereferences the pointer of every remaining entry.
  std::erase_if(questions, [](const V2ExamQuestion& question) { return question.question == nullptr; });
  if (shuffleQuestions && !isExamMode(mode)) shuffle(questions, rng);
  // Runs after the shuffle, which would otherwise pull paired questions apart again.
  if (reorder) questions = reorderQuestions(index, questions);
  for (const V2ExamQuestion& question : questions) Answers::randomizeOrder(*question.question, rng);
  return questions;
}

QList<bool> emptySelection(const V2Question& question, const V2Language* language) {
  const V2QuestionContent* content = language ? Answers::dataByLanguage(question, *language) : nullptr;
  return QList<bool>(content ? qsizetype(content->answers.size()) : 4, false);
}

std::optional<int> nextPage(const std::vector<SessionPage>& pages, int from, bool exam, const CatalogIndex& index) {
  const int count = int(pages.size());
  if (!exam) {
    if (from + 1 >= count) return std::nullopt;
    return from + 1;
  }
  // Searches the other pages once, wrapping past the end: from page 3 of 4 it tries 0, 1, 2. An
  // additional question qualifies only once the page before it is correct.
  for (int k = 1; k < count; ++k) {
    const int candidate = (from + k) % count;
    const int predecessor = (from + k - 1) % count;
    if (pages[candidate].state != AnswerState::notAnswered) continue;
    if (!isAdditional(index, pages[candidate].question) || pages[predecessor].state == AnswerState::correct)
      return candidate;
  }
  return std::nullopt;
}

void recordAnswer(std::vector<SessionPage>& pages, int at, AnswerState state, QList<bool> selection, bool exam,
                  const CatalogIndex& index) {
  if (at < 0 || at >= int(pages.size())) return;
  pages[at].state = state;
  pages[at].selection = std::move(selection);
  const int following = at + 1;
  // Marking the follow-up wrong also makes nextPage skip it; its selection stays untouched.
  if (exam && state == AnswerState::wrong && following < int(pages.size()) &&
      !isAdditional(index, pages[at].question) && isAdditional(index, pages[following].question))
    pages[following].state = AnswerState::wrong;
}

// A pair counts 1 while the main question is correct and its additional one open, and 2 once both
// are answered or the main one is wrong. Additional pages add nothing themselves, since their main
// page already counts them.
int answeredCount(const std::vector<SessionPage>& pages, const CatalogIndex& index) {
  int answered = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    const SessionPage& page = pages[i];
    const bool main = !isAdditional(index, page.question);
    if (main && i + 1 < pages.size() && isAdditional(index, pages[i + 1].question) &&
        page.state == AnswerState::correct && pages[i + 1].state == AnswerState::notAnswered) {
      answered += 1;
    } else if (!main || page.state == AnswerState::notAnswered) {
      continue;
    } else {
      answered += index.partnerOf(*page.question.question) ? 2 : 1;
    }
  }
  return answered;
}

qint64 examDurationMilliseconds(qsizetype examModelCount, bool withVoiceAssistant) {
  constexpr qint64 kPerModel = 30 * 60 * 1000;
  // Two models give 3,601,000 ms, or 7,201,000 with the voice assistant.
  return qint64(examModelCount) * kPerModel * (withVoiceAssistant ? 2 : 1) + 1000;
}

QString remainingTimeText(qint64 milliseconds) {
  // Rounds down to whole seconds, so 59,999 ms reads 0:59; minutes never roll into hours.
  const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace morvik
