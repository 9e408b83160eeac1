#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The custom inline tag "<nuvra-widget>content</nuvra-widget>": tag and content on one line, the
// shortest content wins. Before Markdown parsing, each tag is replaced by one private-use
// character that carries its number, so that no Markdown rule reads the content.
struct TaggedSource {
  QByteArray text;       // the source (UTF-8) with every tag replaced by its placeholder character
  QStringList contents;  // the tags' contents, verbatim, by number
  QStringList sources;   // the tags as written, to put back where Markdown shows text verbatim
  qsizetype filledLines = 0;  // lines that are not empty: about as many blocks as the parse makes
};

// Private-use characters are our placeholders, so the source loses its own ones first. Tags past
// the placeholder range stay as written. The source is UTF-8; a tag never spans lines.
TaggedSource scanCustomTags(const QByteArray& source);
// The same for one line (without its line break), appended to what `tagged` holds.
void appendTaggedLine(QByteArrayView line, TaggedSource& tagged);

// The tag number a placeholder character stands for.
std::optional<qsizetype> customTagNumber(char32_t character);

// The text with each placeholder character replaced by the tag as written.
QString restoreCustomTags(const QString& text, const TaggedSource& tags);
