/*
 * Reads the mark from the store's record at each call and keeps just the question's id. A change
 * of the store or of the id goes out as changed, on which the view reads saved and tooltip again.
 * The press chooses its request from the record as it stands then.
 */
#include "saved_question_controller.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"

#include "models/learning/answer_bodies.h"

namespace morvik {

SavedQuestionController::SavedQuestionController(QObject* parent)
    : SavedQuestionController(ApiProvider::instance(), parent) {}

// The store is held by reference and must outlive this controller.
SavedQuestionController::SavedQuestionController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &SavedQuestionController::changed);
}

void SavedQuestionController::setQuestionId(qint64 id) {
  if (id == questionId_) return;
  questionId_ = id;
  emit changed();
}

bool SavedQuestionController::saved() const {
  const V2Question* question = store_.questionCalculator().questionById(questionId_);
  // A question the store has no record of counts as not marked, so toggle would mark it.
  return question && question->savedAt.has_value();
}

QString SavedQuestionController::tooltip() const {
  return IntlLocalizations::i18n(saved() ? QStringLiteral("Frage nicht mehr markieren")
                                         : QStringLiteral("Frage markieren"));
}

void SavedQuestionController::toggle() {
  if (saved())
    runAction(store_.deleteV2StudentQuestionSave(questionId_), "unmarking a question");
  else
    runAction(store_.putV2StudentQuestionSave(questionId_, savedQuestionPut()), "marking a question");
}

}  // namespace morvik

#include "moc_saved_question_controller.cpp"
