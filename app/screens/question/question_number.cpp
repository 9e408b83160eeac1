#include "question_number.h"

#include "provider/learning/question_points.h"

#include "models/core/designation_lookup.h"

#include "intl_localizations.h"

namespace morvik {

QString getQuestionNumber(const V2Question& question, const CatalogIndex& index, const V2Language* language,
                          const V2ExamModel* examModel) {
  QString label;
  if (examModel)
    label = DesignationLookup::localize(examModel->abbreviations, language).value_or(QString()) + QStringLiteral(" - ");
  const bool additional = index.additionalQuestionIds.contains(question.id);
  label += IntlLocalizations::i18n(additional ? QStringLiteral("Zusatzfrage") : QStringLiteral("Hauptfrage")) +
           QLatin1Char(' ') + QString::number(question.number);
  if (questionDifficulty(index, question)) {
    const qint64 points = questionPoints(index, question);
    label += QStringLiteral(" - ") +
             IntlLocalizations::i18nPlural(QStringLiteral("{amount} Punkte"), points, {{QStringLiteral("amount"), points}});
  }
  return label;
}

std::vector<DifficultyType> buildDifficulties() {
  return {{1, IntlLocalizations::i18n(QStringLiteral("Leicht"))},
          {2, IntlLocalizations::i18n(QStringLiteral("Mittel"))},
          {3, IntlLocalizations::i18n(QStringLiteral("Schwer"))}};
}

}  // namespace morvik
