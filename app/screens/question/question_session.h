#pragma once
// The rules of a question session, apart from any view: preparing the pages, where "next" goes,
// how an answer is recorded, how many questions count as answered, and the exam clock.

#include "provider/answer_state.h"
#include "provider/learning/catalog_index.h"
#include "provider/learning/question_pairing.h"
#include "provider/question_screen_mode.h"

#include "models/v2_language.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace morvik {

class Rng;

bool isExamMode(QuestionScreenMode mode);

struct SessionPage {
  V2ExamQuestion question;
  AnswerState state = AnswerState::notAnswered;
  QList<bool> selection;  // the live selection, by shown position
};

// The caller's list as pages: shuffled (a copy, learning modes only), paired when asked, every
// question's answers shuffled. Throws std::logic_error when a question's answers can't be shuffled.
std::vector<V2ExamQuestion> prepareSessionQuestions(std::vector<V2ExamQuestion> questions, QuestionScreenMode mode,
                                                    bool shuffle, bool reorder, const CatalogIndex& index, Rng& rng);

// One false flag per answer of the content in that language; four without such content.
QList<bool> emptySelection(const V2Question& question, const V2Language* language);

// The page "next" leads to from page `from`; none when the session ends there.
std::optional<int> nextPage(const std::vector<SessionPage>& pages, int from, bool exam, const CatalogIndex& index);

// Stores the answer of page `at`; in an exam a wrong main question fails its additional one too.
void recordAnswer(std::vector<SessionPage>& pages, int at, AnswerState state, QList<bool> selection, bool exam,
                  const CatalogIndex& index);

// The questions that count as answered for the official layout's progress bar.
int answeredCount(const std::vector<SessionPage>& pages, const CatalogIndex& index);

// How long an exam of that many models may run, in milliseconds.
qint64 examDurationMilliseconds(qsizetype examModelCount, bool withVoiceAssistant);
// "M:SS" of the time left; 0:00 once it is over.
QString remainingTimeText(qint64 milliseconds);

}  // namespace morvik
