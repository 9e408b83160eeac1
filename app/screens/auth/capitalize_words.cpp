#include "capitalize_words.h"

namespace morvik {

QString capitalizeWords(const QString& text) {
  const QString trimmed = text.trimmed();
  QString result;
  result.reserve(trimmed.size());
  qsizetype i = 0;
  while (i < trimmed.size()) {
    // Blanks and hyphens stay; each part of a hyphenated name is a word ("Horvat-Kovač").
    if (trimmed[i].isSpace() || trimmed[i] == u'-') {
      result.append(trimmed[i++]);
      continue;
    }
    qsizetype end = i;
    while (end < trimmed.size() && !trimmed[end].isSpace() && trimmed[end] != u'-') ++end;
    // The first character may be a surrogate pair.
    const qsizetype first = trimmed[i].isHighSurrogate() && i + 1 < end ? 2 : 1;
    result.append(trimmed.mid(i, first).toUpper());
    result.append(trimmed.mid(i + first, end - i - first).toLower());
    i = end;
  }
  return result;
}

}  // namespace morvik
