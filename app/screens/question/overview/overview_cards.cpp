/*
 * Works out the display values of overview cards from a question and the answer given to it.
 * listedAnswers() carries a result's answers over to the order of the listed questions, and each
 * entry can then feed buildAnswerBoxWidgets() and cardTint(), where a null answer means there is
 * no result to show. The functions keep no state.
 */
#include "overview_cards.h"

#include "question_answers.h"

#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"

#include <unordered_map>

namespace morvik {

std::vector<OverviewAnswerBox> buildAnswerBoxWidgets(const GivenAnswer* answer, const QString& languageId,
                                                     const V2Question& question,
                                                     const std::optional<QString>& secondaryLanguageId) {
  std::vector<OverviewAnswerBox> boxes;
  // Without content in the main language there are no boxes, even if the second language has some.
  const V2QuestionContent* content = Answers::dataByLanguageID(question, languageId);
  if (!content) return boxes;
  const V2QuestionContent* secondary =
      secondaryLanguageId ? Answers::dataByLanguageID(question, *secondaryLanguageId) : nullptr;
  const std::vector<bool> correct = Answers::correctAnswers(question);
  const bool notAnswered = answer && answer->state == AnswerState::notAnswered;
  for (size_t i = 0; i < content->answers.size(); ++i) {
    OverviewAnswerBox box;
    box.text = content->answers[i].text;
    // Answers are paired by position; a shorter second-language list leaves the remaining
    // secondary texts empty.
    if (secondary && i < secondary->answers.size()) box.secondaryText = secondary->answers[i].text;
    box.correct = i < correct.size() && correct[i];
    // A null answer also counts as revealed, because the boxes then show the solution, with the
    // correct ones ticked.
    box.revealed = !notAnswered;
    if (!answer)
      box.selected = box.correct;
    else if (!notAnswered)
      box.selected = qsizetype(i) < answer->selection.size() && answer->selection[qsizetype(i)];
    boxes.push_back(std::move(box));
  }
  return boxes;
}

CardTint cardTint(const GivenAnswer* answer) {
  if (!answer) return {};
  switch (answer->state) {
    case AnswerState::correct: return {0x2034C759, 1};
    case AnswerState::wrong: return {0x20FF3B30, 1};
    case AnswerState::notAnswered: return {std::nullopt, 0.5};
  }
  return {};
}

std::vector<std::optional<GivenAnswer>> listedAnswers(const std::vector<V2Question*>& listed,
                                                      const std::vector<V2Question*>& resultQuestions,
                                                      const std::vector<GivenAnswer>& resultAnswers) {
  std::vector<std::optional<GivenAnswer>> answers;
  // No result gives an empty list, not one of listed.size() entries, so check for that before
  // indexing by position.
  if (resultQuestions.empty()) return answers;
  std::unordered_map<qint64, const GivenAnswer*> byId;
  // The map points into resultAnswers, and the answers are copied out below. If a question id
  // occurs twice, the later answer wins.
  for (size_t i = 0; i < resultQuestions.size() && i < resultAnswers.size(); ++i)
    byId[resultQuestions[i]->id] = &resultAnswers[i];
  answers.reserve(listed.size());
  for (const V2Question* question : listed) {
    const auto found = byId.find(question->id);
    answers.push_back(found == byId.end() ? std::nullopt : std::optional(*found->second));
  }
  return answers;
}

// Only the outer edges of the block get the large radius: of three cards the first has 12/4, the
// middle 4/4 and the last 4/12, while a single card has 12/12.
CardCorners cardCorners(qsizetype position, qsizetype count) {
  return {position == 0 ? 12 : 4, position == count - 1 ? 12 : 4};
}

}  // namespace morvik
