#include "custom_tag_scan.h"

#include <algorithm>

namespace {

constexpr char32_t kFirstPlaceholder = 0xE000;
constexpr char32_t kLastPlaceholder = 0xF8FF;

bool isPlaceholder(char32_t character) { return character >= kFirstPlaceholder && character <= kLastPlaceholder; }

QString withoutPlaceholders(const QString& source) {
  if (std::none_of(source.begin(), source.end(), [](QChar c) { return isPlaceholder(c.unicode()); })) return source;
  QString text;
  text.reserve(source.size());
  for (const QChar character : source) {
    if (!isPlaceholder(character.unicode())) text += character;
  }
  return text;
}

bool isLineBreak(QChar character) {
  return character == u'\n' || character == u'\r' || character == QChar(0x2028) || character == QChar(0x2029);
}

}  // namespace

TaggedSource scanCustomTags(const QString& source) {
  static const QString opening = QStringLiteral("<nuvra-widget>");
  static const QString closing = QStringLiteral("</nuvra-widget>");
  constexpr auto capacity = static_cast<qsizetype>(kLastPlaceholder - kFirstPlaceholder + 1);
  TaggedSource tagged;
  tagged.text = withoutPlaceholders(source);
  if (!tagged.text.contains(opening)) return tagged;
  const QString text = std::move(tagged.text);
  tagged.text = QString();
  tagged.text.reserve(text.size());
  qsizetype copied = 0;
  qsizetype from = 0;
  while (tagged.contents.size() < capacity) {
    const qsizetype start = text.indexOf(opening, from);
    if (start < 0) break;
    const qsizetype contentStart = start + opening.size();
    const qsizetype end = text.indexOf(closing, contentStart);
    if (end < 0) break;
    const QStringView content = QStringView(text).mid(contentStart, end - contentStart);
    if (std::any_of(content.begin(), content.end(), isLineBreak)) {
      from = start + 1;  // tag and content stand on one line
      continue;
    }
    const qsizetype tagEnd = end + closing.size();
    tagged.text += QStringView(text).mid(copied, start - copied);
    tagged.text += QChar(static_cast<char16_t>(kFirstPlaceholder + tagged.contents.size()));
    tagged.contents.append(content.toString());
    tagged.sources.append(text.mid(start, tagEnd - start));
    copied = from = tagEnd;
  }
  tagged.text += QStringView(text).mid(copied);
  return tagged;
}

std::optional<qsizetype> customTagNumber(char32_t character) {
  if (!isPlaceholder(character)) return std::nullopt;
  return static_cast<qsizetype>(character - kFirstPlaceholder);
}

QString restoreCustomTags(const QString& text, const TaggedSource& tags) {
  QString restored;
  restored.reserve(text.size());
  for (const QChar character : text) {
    const std::optional<qsizetype> number = customTagNumber(character.unicode());
    if (number && *number < tags.sources.size()) {
      restored += tags.sources[*number];
    } else {
      restored += character;
    }
  }
  return restored;
}
