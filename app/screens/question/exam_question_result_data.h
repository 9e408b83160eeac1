#pragma once
// What the result page is given: the pass mark and the questions of the session with the answer
// given to each, position by position.

#include "provider/answer_state.h"
#include "provider/learning/question_pairing.h"

#include <QList>
#include <QMetaType>

#include <memory>

#include <vector>

namespace morvik {

struct ExamResult;

struct ExamQuestionResultData {
  int passPercentage = 80;
  // A plain question of a learning session has no exam model.
  std::vector<V2ExamQuestion> questions;
  std::vector<AnswerState> answers;
  // The ticked answers of each, by shown position, position by position with `answers`; a list
  // without them (the named route's) shows no choice.
  std::vector<QList<bool>> selections;
  // The catalogues the questions and exam models belong to, kept alive with them: a catalogue
  // loaded meanwhile replaces the store's set, not this one.
  std::shared_ptr<const CatalogIndex> catalogue;

  ExamResult calculate(const CatalogIndex& index) const;
};

}  // namespace morvik

Q_DECLARE_METATYPE(morvik::ExamQuestionResultData)
