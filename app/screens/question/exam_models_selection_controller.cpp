/*
 * Keeps a list of offered exam models and an ordered subset of chosen ones, and turns that subset
 * into one exam. open() fills both lists and the row models shown for cards and languages;
 * toggle() then edits the subset and hands it to the cards before signalling. start() reaches
 * startExam() directly or through a password prompt, and startExam() draws per chosen model and
 * passes models and questions to entry_. startWith() narrows both lists to one model and joins the
 * same path.
 */
#include "exam_models_selection_controller.h"

#include "models/core/designation_lookup.h"
#include "models/v2_goal.h"
#include "models/v2_goal_exam_model_setting.h"

#include "intl_localizations.h"

#include <QPointer>

#include <algorithm>

namespace morvik {

ExamModelsSelectionController::ExamModelsSelectionController(QObject* parent)
    : ExamModelsSelectionController(appExamServices(), parent) {}

// entry_ is handed this object as its dialogs while the members declared after it, such as the
// lists and cards_, are not yet constructed.
ExamModelsSelectionController::ExamModelsSelectionController(ExamServices& services, QObject* parent)
    : QObject(parent), services_(services), entry_(services, *this) {}

std::vector<V2ExamModel*> ExamModelsSelectionController::appOffer() const { return services_.index().examModels; }

void ExamModelsSelectionController::open(std::vector<V2ExamModel*> examModels) {
  offered_ = std::move(examModels);
  selected_.clear();
  if (preselect_) {
    std::vector<V2ExamModel*> candidates;
    const V2Student* student = services_.student();
    // Studied models are taken in the order of the goal's settings, and one that is not offered is
    // passed over.
    if (student && student->goal) {
      for (const V2GoalExamModelSetting& setting : student->goal->examModelSettings) {
        if (!setting.currentlyStudying) continue;
        const auto offered = std::find_if(offered_.begin(), offered_.end(),
                                          [&](const V2ExamModel* m) { return m->id == setting.examModelID; });
        if (offered != offered_.end()) candidates.push_back(*offered);
      }
    }
    // Without a student, a goal or an offered studied model, the choice falls back to the offer
    // itself: from A, B, C it takes A and B.
    if (candidates.empty()) candidates = offered_;
    for (V2ExamModel* candidate : candidates) {
      if (selected_.size() == 2) break;
      // The duplicate check keeps a repeated setting from using up one of the two places:
      // candidates A, A, B give A, B.
      if (std::find(selected_.begin(), selected_.end(), candidate) == selected_.end()) selected_.push_back(candidate);
    }
  }
  cards_.reset(offered_, selected_);

  std::vector<ExamLanguages::Row> rows;
  for (const V2Language& language : services_.languages()) {
    // A language without a German designation is shown by its id in capitals, so "tr" becomes "TR"
    // after the emoji.
    const QString* german = language.designations.find(QStringLiteral("de"));
    rows.push_back({language.id, language.emoji + QLatin1Char(' ') + (german ? *german : language.id.toString().toUpper())});
  }
  languages_.reset(std::move(rows));
  emit selectionChanged();
}

QString ExamModelsSelectionController::title() const {
  return IntlLocalizations::i18nPlural(QStringLiteral("{amount} Module ausgewählt"), selectedCount(),
                                       {{QStringLiteral("amount"), selectedCount()}});
}

// A row without a model changes nothing. A model chosen again goes to the end: with A, B chosen,
// toggling A twice gives B, A, and the exam then draws B first.
void ExamModelsSelectionController::toggle(int row) {
  V2ExamModel* examModel = cards_.examModelAt(row);
  if (!examModel) return;
  const auto at = std::find(selected_.begin(), selected_.end(), examModel);
  if (at == selected_.end())
    selected_.push_back(examModel);
  else
    selected_.erase(at);
  cards_.setSelected(selected_);
  emit selectionChanged();
}

// An empty id means German. The choice is only stored here; startExam() applies it, and only on an
// exam computer.
void ExamModelsSelectionController::chooseLanguage(const QString& languageId) {
  const QString chosen = languageId.isEmpty() ? QStringLiteral("de") : languageId;
  if (chosen == examLanguage_) return;
  examLanguage_ = chosen;
  emit examLanguageChanged();
}

void ExamModelsSelectionController::start() {
  if (selected_.empty()) return;
  if (stationMode() && services_.examComputer().passwordPromptOnManualExam) {
    // The prompt may be answered after this object is gone, hence the guarded pointer. The
    // selection is read when startExam() runs, not when the password is asked for.
    services_.askPassword([self = QPointer(this)] {
      if (self) self->startExam();
    });
    return;
  }
  startExam();
}

void ExamModelsSelectionController::startWith(int examModelId) {
  const auto found = services_.index().examModelsById.find(examModelId);
  // An unknown id leaves the offer and the selection as they were and starts nothing.
  if (found == services_.index().examModelsById.end()) return;
  offered_ = {found->second};
  selected_ = offered_;
  cards_.reset(offered_, selected_);
  emit selectionChanged();
  start();
}

void ExamModelsSelectionController::startExam() {
  std::vector<V2ExamModel*> drawnModels;
  ExamQuestionList questions;
  bool everyModelDrawn = true;
  for (V2ExamModel* examModel : selected_) {
    ExamQuestionList exam = services_.draw(*examModel);
    if (exam.empty()) {
      // A model that yields no questions is left out of drawnModels too, so outside station mode
      // the exam goes on with the models that were drawn.
      everyModelDrawn = false;
      continue;
    }
    drawnModels.push_back(examModel);
    questions.insert(questions.end(), exam.begin(), exam.end());
  }
  if (stationMode()) {
    // An examinee's exam holds every chosen model or does not start.
    if (!everyModelDrawn) {
      showNothingDrawn();
      return;
    }
    // The locale is switched only once every model is drawn, and before the exam starts, so a
    // failed draw leaves the language alone.
    services_.setLocale(examLanguage_);
    entry_.start(std::move(drawnModels), std::move(questions));
    return;
  }
  entry_.startWithPracticeCheck(std::move(drawnModels), std::move(questions));
}

}  // namespace morvik

#include "moc_exam_models_selection_controller.cpp"
