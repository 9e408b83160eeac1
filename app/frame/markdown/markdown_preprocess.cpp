#include "markdown_preprocess.h"

#include <cstring>

namespace {

// `line` with every known "%name%" replaced, into `out`: leftmost first, each looked for past the
// last one found. A name never spans lines.
void replacePlaceholders(QByteArrayView line, const PlaceholderLookup& lookup, QByteArray& out) {
  const auto isNameCharacter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  qsizetype copied = 0;
  for (qsizetype at = line.indexOf('%'); at >= 0;) {
    qsizetype end = at + 1;
    while (end < line.size() && isNameCharacter(line[end])) ++end;
    if (end == at + 1 || end == line.size() || line[end] != '%') {
      at = line.indexOf('%', at + 1);
      continue;
    }
    if (const std::optional<QString> value = lookup(QString::fromLatin1(line.sliced(at + 1, end - at - 1)))) {
      out += line.sliced(copied, at - copied);
      out += value->toUtf8();
      copied = end + 1;
    }
    at = line.indexOf('%', end + 1);
  }
  out += line.sliced(copied);
}

}  // namespace

TaggedSource prepareMarkdownSource(const QString& source, const PlaceholderLookup& lookup) {
  static const QByteArray note = QByteArrayLiteral("#ToDo");
  const QByteArray utf8 = source.toUtf8();
  TaggedSource tagged;
  tagged.text.reserve(utf8.size());
  QByteArray replaced;
  bool first = true;
  qsizetype nextNote = utf8.indexOf(note);
  for (qsizetype start = 0; start <= utf8.size();) {
    qsizetype end = utf8.indexOf('\n', start);
    if (end < 0) end = utf8.size();
    const QByteArrayView line = QByteArrayView(utf8).sliced(start, end - start);
    const bool noted = nextNote >= start && nextNote < end;
    start = end + 1;
    if (nextNote >= 0 && nextNote < start) nextNote = utf8.indexOf(note, start);
    if (noted) continue;
    if (!first) tagged.text += '\n';
    first = false;
    if (std::memchr(line.data(), '%', std::size_t(line.size()))) {
      replaced.resize(0);
      replacePlaceholders(line, lookup, replaced);
      appendTaggedLine(replaced, tagged);
    } else {
      appendTaggedLine(line, tagged);
    }
  }
  return tagged;
}
