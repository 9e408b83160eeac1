#include "markdown_preprocess.h"

#include <QRegularExpression>

QString dropToDoLines(const QString& text) {
  static const QString note = QStringLiteral("#ToDo");
  if (!text.contains(note)) return text;
  QString kept;
  kept.reserve(text.size());
  qsizetype start = 0;
  bool first = true;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    const QStringView line = QStringView(text).mid(start, end - start);
    if (!line.contains(note)) {
      if (!first) kept += u'\n';
      kept += line;
      first = false;
    }
    start = end + 1;
  }
  return kept;
}

QString replacePlaceholders(const QString& text, const PlaceholderLookup& lookup) {
  static const QRegularExpression placeholder(QStringLiteral("%([A-Za-z0-9_]+)%"));
  if (!text.contains(u'%')) return text;
  QString result;
  qsizetype copied = 0;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const std::optional<QString> value = lookup(match.captured(1));
    if (!value) continue;
    result += QStringView(text).mid(copied, match.capturedStart() - copied);
    result += *value;
    copied = match.capturedEnd();
  }
  result += QStringView(text).mid(copied);
  return result;
}
