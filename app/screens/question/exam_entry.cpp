/*
 * Leads from drawn questions to an opened question screen, with dialogs in between. The start
 * methods store the models and questions, because a dialog's answer comes back later through
 * startAnyway(), toExamMode() or toLearnMode(), which take no arguments. The last two do not test
 * for questions themselves and rely on startAnyway() having done so before the mode choice
 * appears.
 */
#include "exam_entry.h"

#include "intl_localizations.h"

namespace morvik {

QString ExamEntry::practiceWarning(const std::vector<V2ExamModel*>& examModels) const {
  qsizetype total = 0;
  qsizetype unanswered = 0;
  for (const V2ExamModel* examModel : examModels) {
    total += services_.examModelQuestionCount(*examModel);
    unanswered += services_.examModelUnansweredCount(*examModel);
  }
  // Without questions there is no share to judge, and the division below would be by zero.
  if (total == 0) return {};
  const qsizetype practised = total - unanswered;
  const double share = double(practised) / double(total);
  const QVariantMap values{{QStringLiteral("amount"), practised}, {QStringLiteral("total"), total}};
  // Both limits are exclusive. Of 100 questions, 9 practised give the first text, 10 to 59 the
  // second, and 60 none.
  if (share < 0.1)
    return IntlLocalizations::i18n(
        QStringLiteral("Du hast bisher von {total} Fragen kaum welche geübt. Wir empfehlen dir, zuerst alle Fragen in "
                       "den Fächern durchzugehen, bevor du eine Prüfungssimulation startest."),
        values);
  if (share < 0.6)
    return IntlLocalizations::i18n(
        QStringLiteral("Du hast bisher {amount} von {total} Fragen geübt. Wir empfehlen dir, zuerst alle Fragen in den "
                       "Fächern durchzugehen, bevor du eine Prüfungssimulation startest."),
        values);
  return {};
}

void ExamEntry::startWithPracticeCheck(std::vector<V2ExamModel*> examModels, ExamQuestionList questions) {
  // Returns before anything is stored, so an earlier draw stays in place.
  if (questions.empty()) {
    dialogs_.showNothingDrawn();
    return;
  }
  // Must come before the models are moved into the member, which would leave the parameter without
  // its contents.
  const QString warning = practiceWarning(examModels);
  examModels_ = std::move(examModels);
  questions_ = std::move(questions);
  if (warning.isEmpty())
    startAnyway();
  else
    dialogs_.showPracticeWarning(warning);
}

void ExamEntry::start(std::vector<V2ExamModel*> examModels, ExamQuestionList questions) {
  examModels_ = std::move(examModels);
  questions_ = std::move(questions);
  startAnyway();
}

void ExamEntry::startAnyway() {
  if (questions_.empty()) {
    dialogs_.showNothingDrawn();
    return;
  }
  // In station mode the official exam opens directly, without the mode choice.
  if (services_.stationMode()) {
    services_.openQuestionScreen({.mode = QuestionScreenMode::officialExam,
                                  .questions = questions_,
                                  .examModels = examModels_,
                                  .learningSessionType = QStringLiteral("simulated_exam")});
    return;
  }
  dialogs_.showModeChoice();
}

void ExamEntry::toExamMode() {
  services_.openQuestionScreen({.mode = QuestionScreenMode::nuvraExam,
                                .questions = questions_,
                                .examModels = examModels_,
                                .learningSessionType = QStringLiteral("simulated_exam")});
}

void ExamEntry::toLearnMode() {
  services_.openQuestionScreen({.mode = QuestionScreenMode::nuvra,
                                .questions = questions_,
                                .shuffle = false,
                                .learningSessionType = QStringLiteral("learning_exam")});
}

}  // namespace morvik
