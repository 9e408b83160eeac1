#pragma once
// What one overview card shows besides its question: the answer boxes (the solution, or the
// learner's choice against it), the tint of an exam answer, and the corners that make the cards
// read as one block.

#include "provider/answer_state.h"

#include "models/v2_question.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace morvik {

// The answer given to a question of a session: its state and the ticked answers by position.
struct GivenAnswer {
  AnswerState state = AnswerState::notAnswered;
  QList<bool> selection;
};

struct OverviewAnswerBox {
  QString text;
  QString secondaryText;  // empty without a second language's content
  bool correct = false;
  bool revealed = false;
  bool selected = false;
  bool operator==(const OverviewAnswerBox&) const = default;
};

// One box per answer of the content in the language. Without an answer the boxes show the
// solution; `notAnswered` shows neutral, unticked boxes; otherwise the choice against it.
std::vector<OverviewAnswerBox> buildAnswerBoxWidgets(const GivenAnswer* answer, const QString& languageId,
                                                     const V2Question& question,
                                                     const std::optional<QString>& secondaryLanguageId);

// The card's tint by its answer: green or red at alpha 32, or half opacity when not answered.
struct CardTint {
  std::optional<quint32> argb;  // none: the card's own colour
  double opacity = 1;
};
CardTint cardTint(const GivenAnswer* answer);

// Each listed question's answer, by question id from the result's positions.
std::vector<std::optional<GivenAnswer>> listedAnswers(const std::vector<V2Question*>& listed,
                                                      const std::vector<V2Question*>& resultQuestions,
                                                      const std::vector<GivenAnswer>& resultAnswers);

struct CardCorners {
  int top = 4;
  int bottom = 4;
};
CardCorners cardCorners(qsizetype position, qsizetype count);

}  // namespace morvik
