/*
 * Turns each card's figures into one row of display values, in the order given, with its title and
 * its colour in the theme.
 */
#include "grade_card_rows.h"

#include "intl_extension.h"
#include "intl_localizations.h"

#include <QColor>

#include <algorithm>

namespace morvik {

std::vector<std::vector<QVariant>> gradeCardRows(const std::vector<GradeCardFigures>& cards,
                                                 const V2LearningAlgorithm& algorithm, const CardTheme& theme) {
  const auto regularColors = DrivingSchoolColors::regularCompartmentsColors(algorithm, theme);
  const int n = int(regularColors.size());
  int lastRegular = 0;
  // Found before any row is made, because each row is compared with the highest position to set
  // its last flag.
  for (const GradeCardFigures& card : cards) lastRegular = std::max(lastRegular, card.regularPosition);
  std::vector<std::vector<QVariant>> rows;
  for (const GradeCardFigures& card : cards) {
    const bool regular = card.regularPosition > 0;
    const QString title =
        regular ? IntlLocalizations::i18n(u"{number}. Fach"_qs, {{u"number"_qs, card.regularPosition}})
                : IntlExtension::intl(u"Nie beantwortet"_qs);
    // The colours run from the highest compartment down: of five, position 1 takes index 4 and
    // position 5 index 0. A position above n would index below zero.
    const QColor color = QColor::fromRgba(regular ? regularColors[size_t(n - card.regularPosition)]
                                                  : CompartmentColor::color(*card.compartment, theme));
    rows.push_back({title, color, card.percentage, qsizetype(card.questions.size()), regular,
                    card.regularPosition == 1, card.regularPosition == lastRegular});
  }
  return rows;
}

}  // namespace morvik
