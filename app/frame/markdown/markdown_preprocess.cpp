#include "markdown_preprocess.h"

#include <QByteArrayMatcher>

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

// The lines of `utf8` (a stretch of whole lines of the source), prepared into `tagged`; `first`
// until a line has been kept.
void appendPreparedLines(QByteArrayView utf8, const PlaceholderLookup& lookup, TaggedSource& tagged, bool& first) {
  // The note is looked for through the whole text: the matcher skips over most of its bytes.
  static constexpr auto note = qMakeStaticByteArrayMatcher("#ToDo");
  const auto findNote = [&](qsizetype from) { return note.indexIn(utf8.data(), utf8.size(), from); };
  QByteArray replaced;
  qsizetype nextNote = findNote(0);
  for (qsizetype start = 0; start <= utf8.size();) {
    qsizetype end = utf8.indexOf('\n', start);
    if (end < 0) end = utf8.size();
    const QByteArrayView line = utf8.sliced(start, end - start);
    const bool noted = nextNote >= start && nextNote < end;
    start = end + 1;
    if (nextNote >= 0 && nextNote < start) nextNote = findNote(start);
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
}

// Where the stretch of lines that starts at `from` ends: at a line break some 16k characters on,
// or at the end.
qsizetype stretchEnd(QStringView text, qsizetype from) {
  constexpr qsizetype kStretch = 16 * 1024;
  if (text.size() - from <= kStretch) return text.size();
  const qsizetype before = text.lastIndexOf(u'\n', from + kStretch - 1);
  if (before >= from) return before;
  const qsizetype after = text.indexOf(u'\n', from + kStretch);
  return after < 0 ? text.size() : after;
}

}  // namespace

TaggedSource prepareMarkdownSource(const QString& source, const PlaceholderLookup& lookup) {
  TaggedSource tagged;
  // Room for a text in a Latin script (a letter beyond ASCII takes two bytes) and its values, so
  // that the text is not moved while it grows.
  tagged.text.reserve(source.size() + source.size() / 4);
  // A stretch of lines at a time goes to UTF-8, so that it is still in the cache when read.
  const QStringView text(source);
  bool first = true;
  for (qsizetype from = 0; from <= text.size();) {
    const qsizetype end = stretchEnd(text, from);
    appendPreparedLines(text.sliced(from, end - from).toUtf8(), lookup, tagged, first);
    from = end + 1;
  }
  return tagged;
}
