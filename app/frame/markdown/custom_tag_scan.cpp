/*
 * Swaps custom tags for single private-use characters before Markdown parsing and puts them back
 * afterwards. scanCustomTags cuts the source into lines and appendTaggedLine handles each, first
 * dropping private-use characters of the source so that those left in the text are placeholders. A
 * tag's number is its index in both contents and sources, and customTagNumber and
 * restoreCustomTags rely on that.
 */
#include "custom_tag_scan.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char32_t kFirstPlaceholder = 0xE000;
constexpr char32_t kLastPlaceholder = 0xF8FF;
// 0xF8FF - 0xE000 + 1 makes 6400 tags at most.
constexpr auto kPlaceholderCount = static_cast<qsizetype>(kLastPlaceholder - kFirstPlaceholder + 1);

bool isPlaceholder(char32_t character) { return character >= kFirstPlaceholder && character <= kLastPlaceholder; }

// Private-use characters take three bytes in UTF-8: EE 80 80 (U+E000) to EF A3 BF (U+F8FF).
qsizetype placeholderAt(QByteArrayView text, qsizetype from) {
  for (qsizetype at = from; at + 2 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead != 0xEE && lead != 0xEF) continue;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // After EE every continuation byte is in range; after EF only up to A3, as EF A4 80 is already
    // U+F900.
    if (lead == 0xEE ? (second >= 0x80 && second <= 0xBF) : (second >= 0x80 && second <= 0xA3)) return at;
  }
  return -1;
}

// A line break inside a line of the source: CR, U+2028 or U+2029 (E2 80 A8 and E2 80 A9).
bool holdsLineBreak(QByteArrayView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') return true;
    if (static_cast<unsigned char>(text[i]) == 0xE2 && i + 2 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9))
      return true;
  }
  return false;
}

QByteArray placeholderCharacter(qsizetype number) {
  return QString(QChar(static_cast<char16_t>(kFirstPlaceholder + number))).toUtf8();
}

// `line` with its private-use characters dropped.
QByteArrayView withoutPlaceholders(QByteArrayView line, QByteArray& buffer) {
  const auto size = std::size_t(line.size());
  // Most lines hold neither lead byte and are returned as they are, without a copy.
  if (!std::memchr(line.data(), 0xEE, size) && !std::memchr(line.data(), 0xEF, size)) return line;
  qsizetype at = placeholderAt(line, 0);
  if (at < 0) return line;
  buffer.resize(0);
  qsizetype copied = 0;
  for (; at >= 0; at = placeholderAt(line, copied)) {
    buffer += line.sliced(copied, at - copied);
    copied = at + 3;
  }
  buffer += line.sliced(copied);
  // The view points into the buffer, so it holds only until the buffer is changed.
  return buffer;
}

}  // namespace

void appendTaggedLine(QByteArrayView source, TaggedSource& tagged) {
  static const QByteArray opening = QByteArrayLiteral("<nuvra-widget>");
  static const QByteArray closing = QByteArrayLiteral("</nuvra-widget>");
  if (!source.isEmpty()) ++tagged.filledLines;
  // Reused by the next call on this thread; what is kept from `line` must therefore be copied, as
  // the appends below do.
  thread_local QByteArray buffer;
  const QByteArrayView line = withoutPlaceholders(source, buffer);
  qsizetype copied = 0;
  qsizetype from = 0;
  // The size of contents is both the next tag's number and the check against the placeholder
  // range.
  while (tagged.contents.size() < kPlaceholderCount && line.indexOf('<', from) >= 0) {
    const qsizetype start = line.indexOf(opening, from);
    if (start < 0) break;
    const qsizetype contentStart = start + opening.size();
    const qsizetype end = line.indexOf(closing, contentStart);
    if (end < 0) break;
    const QByteArrayView content = line.sliced(contentStart, end - contentStart);
    if (holdsLineBreak(content)) {
      // `copied` stays, so the skipped tag reaches the text as written, while the search may still
      // find another opening inside it.
      from = start + 1;  // tag and content stand on one line
      continue;
    }
    const qsizetype tagEnd = end + closing.size();
    // From "a<nuvra-widget>x</nuvra-widget>b" come the text "a", U+E000, "b", the content "x" and
    // the whole tag as source 0.
    tagged.text += line.sliced(copied, start - copied);
    tagged.text += placeholderCharacter(tagged.contents.size());
    tagged.contents.append(QString::fromUtf8(content));
    tagged.sources.append(QString::fromUtf8(line.sliced(start, tagEnd - start)));
    copied = from = tagEnd;
  }
  tagged.text += line.sliced(copied);
}

TaggedSource scanCustomTags(const QByteArray& source) {
  TaggedSource tagged;
  tagged.text.reserve(source.size());
  // With <= a final line break survives: "a\n" gives the lines "a" and "", and the second one adds
  // the break.
  for (qsizetype start = 0; start <= source.size();) {
    qsizetype end = source.indexOf('\n', start);
    if (end < 0) end = source.size();
    if (start > 0) tagged.text += '\n';
    appendTaggedLine(QByteArrayView(source).sliced(start, end - start), tagged);
    start = end + 1;
  }
  return tagged;
}

std::optional<qsizetype> customTagNumber(char32_t character) {
  if (!isPlaceholder(character)) return std::nullopt;
  return static_cast<qsizetype>(character - kFirstPlaceholder);
}

QString restoreCustomTags(const QString& text, const TaggedSource& tags) {
  if (tags.sources.isEmpty() || std::none_of(text.begin(), text.end(), [](QChar c) { return isPlaceholder(c.unicode()); }))
    return text;
  QString restored;
  restored.reserve(text.size());
  for (const QChar character : text) {
    const std::optional<qsizetype> number = customTagNumber(character.unicode());
    // A private-use character without a recorded tag stays in the text.
    if (number && *number < tags.sources.size()) {
      restored += tags.sources[*number];
    } else {
      restored += character;
    }
  }
  return restored;
}
