/*
 * Builds a topic card's title by trimming the designation from both ends, and its line with the
 * number of questions.
 */
#include "topic_texts.h"

#include "intl_localizations.h"

namespace morvik {

QString generateTitle(const std::optional<QString>& designation, const std::optional<QString>& abbreviation) {
  QString text = designation.value_or(QString());
  if (const qsizetype dash = text.indexOf(u'-'); dash >= 0)
    text = text.mid(dash + 1).trimmed();
  const QString suffix = abbreviation.value_or(QString());
  // An empty suffix matches and removes nothing. "3 - 24 Stunden B" with "B" is "24 Stunden "
  // here, and without its digits "Stunden".
  if (text.endsWith(suffix, Qt::CaseSensitive))
    text.chop(suffix.size());
  qsizetype digits = 0;
  while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
    ++digits;
  return text.mid(digits).trimmed();
}

QString generateExamModelDesignation(qsizetype questionCount, const std::optional<QString>& abbreviation) {
  QString text = IntlLocalizations::i18nPlural(u"{amount} Fragen"_qs, questionCount, {{u"amount"_qs, questionCount}});
  if (abbreviation)
    text += u" - "_qs + *abbreviation;
  return text;
}

}  // namespace morvik
