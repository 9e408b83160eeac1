/*
 * Emits pressed for the releases and taps the filter lets through, and builds the colours from the
 * current properties. Whether the box is pressable is read at the release or tap, not when the
 * pointer goes down.
 */
#include "question_answer_box_controller.h"

namespace morvik {

QuestionAnswerBoxController::QuestionAnswerBoxController(QObject* parent) : QuestionAnswerBoxController({}, parent) {}

QuestionAnswerBoxController::QuestionAnswerBoxController(AnswerBoxPressFilter::Clock clock, QObject* parent)
    : QObject(parent), filter_(std::move(clock)) {}

void QuestionAnswerBoxController::pointerUp(qreal y) {
  if (filter_.pointerUp(y, pressable()))
    emit pressed();
}

void QuestionAnswerBoxController::tapped() {
  if (filter_.tapped(pressable()))
    emit pressed();
}

AnswerBoxStyle QuestionAnswerBoxController::style() const {
  return answerBoxStyle(revealed_, correct_, selected_, light_, {cardColor_, primaryColor_, defaultTextColor_});
}

}  // namespace morvik

#include "moc_question_answer_box_controller.cpp"
