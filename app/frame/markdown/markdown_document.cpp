#include "markdown_document.h"

#include "custom_tag_scan.h"
#include "html_entity.h"
#include "models/runtime/text_arena.h"
#include "models/runtime/utf8_text.h"

#include <md4c.h>

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// An attribute (link or image target) as the author meant it: entities decoded.
QString attributeText(const MD_ATTRIBUTE& attribute) {
  QString text;
  for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
    const MD_OFFSET begin = attribute.substr_offsets[i];
    const auto size = static_cast<qsizetype>(attribute.substr_offsets[i + 1] - begin);
    const QString part = QString::fromUtf8(attribute.text + begin, size);
    switch (attribute.substr_types[i]) {
      case MD_TEXT_ENTITY: text += decodeHtmlEntity(part); break;
      case MD_TEXT_NULLCHAR: text += QChar(0xFFFD); break;
      default: text += part; break;
    }
  }
  return text;
}

// Whether an attribute is one run of plain text without placeholders: then its bytes are what
// the author meant.
bool isPlainText(const MD_ATTRIBUTE& attribute) {
  if (attribute.size == 0) return true;
  const auto size = std::size_t(attribute.size);
  return attribute.substr_types[0] == MD_TEXT_NORMAL && attribute.substr_offsets[1] == attribute.size &&
         !std::memchr(attribute.text, 0xEE, size) && !std::memchr(attribute.text, 0xEF, size);
}

// `text` (UTF-8) with the markup characters escaped as toHtmlEscaped() does, appended to `out`.
void appendHtmlEscaped(QByteArrayView text, QByteArray& out) {
  qsizetype copied = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char* escaped = nullptr;
    switch (text[i]) {
      case '<': escaped = "&lt;"; break;
      case '>': escaped = "&gt;"; break;
      case '&': escaped = "&amp;"; break;
      case '"': escaped = "&quot;"; break;
      default: continue;
    }
    out += text.sliced(copied, i - copied);
    out += escaped;
    copied = i + 1;
  }
  out += text.sliced(copied);
}

CellAlign cellAlign(MD_ALIGN align) {
  switch (align) {
    case MD_ALIGN_LEFT: return CellAlign::left;
    case MD_ALIGN_CENTER: return CellAlign::center;
    case MD_ALIGN_RIGHT: return CellAlign::right;
    default: return CellAlign::start;
  }
}

// The code point of the three-byte UTF-8 sequence at `text`, when it is one.
std::optional<char32_t> threeByteCodePoint(const MD_CHAR* text, MD_SIZE left) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if ((lead & 0xF0) != 0xE0 || left < 3) return std::nullopt;
  return static_cast<char32_t>(((lead & 0x0F) << 12) | ((static_cast<unsigned char>(text[1]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(text[2]) & 0x3F));
}

std::string_view utf8View(QByteArrayView text) { return {text.data(), std::size_t(text.size())}; }

// Whether the UTF-8 sequence is white space as QString::trimmed() sees it (none lies beyond the
// three-byte sequences, which are one UTF-16 unit).
bool isSpace(QByteArrayView sequence) {
  if (sequence.size() > 3) return false;
  char16_t unit[3];
  return models::decodeUtf8(utf8View(sequence), unit) == unit + 1 && QChar::isSpace(unit[0]);
}

// `text` (UTF-8) as QString::fromUtf8(text).trimmed() would leave it: without a leading byte
// order mark and the white space at its ends.
QByteArrayView trimmedUtf8(QByteArrayView text) {
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  while (!text.isEmpty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const qsizetype size = std::min<qsizetype>(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4, text.size());
    if (!isSpace(text.first(size))) break;
    text = text.sliced(size);
  }
  while (!text.isEmpty()) {
    qsizetype start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (!isSpace(text.sliced(start))) break;
    text.truncate(start);
  }
  return text;
}

MarkdownBlock block(MarkdownBlock::Kind kind, models::Text text = {}, int level = 0) {
  MarkdownBlock made;
  made.kind = kind;
  made.text = std::move(text);
  made.level = static_cast<std::uint8_t>(level);
  return made;
}

// The bytes that stop a plain run of text: markup to escape, and the lead bytes of our
// placeholders' three-byte sequences.
constexpr std::array<bool, 256> kStops = [] {
  std::array<bool, 256> stops{};
  for (const int c : {int('<'), int('>'), int('&'), int('"'), 0xEE, 0xEF}) stops[std::size_t(c)] = true;
  return stops;
}();

// Builds the blocks from md4c's callbacks. Open containers (lists, items, quotes, tables) form a
// stack of their places, each sized when it closes; inline text collects as escaped rich text
// (UTF-8) until its paragraph or heading ends, or until a picture or widget splits it.
class BlockBuilder {
 public:
  // The texts' bound is generous: escaping and our tags can make a text longer than its source.
  BlockBuilder(const TaggedSource& tags, const AssetLookup& assetExists)
      : tags_(tags), assetExists_(assetExists), texts_(std::size_t(tags.text.size()) * 2) {
    // Room for the blocks the text is likely to make (a third more than its lines, for list
    // items, which make two, and the pictures and widgets that split paragraphs), so that the
    // long array of a long text is not moved to fresh memory while it grows.
    blocks_.reserve(std::size_t(tags.filledLines + tags.filledLines / 3));
  }

  MarkdownDocument take() {
    // Room reserved for blocks that did not come (a loose list's items are one block) is given back.
    if (blocks_.size() < blocks_.capacity() / 2) blocks_.shrink_to_fit();
    return {std::move(blocks_)};
  }

  void enterBlock(MD_BLOCKTYPE type, void* detail) {
    switch (type) {
      case MD_BLOCK_QUOTE: push(MarkdownBlock::Kind::quote); break;
      case MD_BLOCK_UL:
        push(MarkdownBlock::Kind::list);
        lists_.push_back({false, 0, '.'});
        break;
      case MD_BLOCK_OL: {
        const auto* ol = static_cast<MD_BLOCK_OL_DETAIL*>(detail);
        push(MarkdownBlock::Kind::list);
        lists_.push_back({true, ol->start, ol->mark_delimiter});
        break;
      }
      case MD_BLOCK_LI:
        push(MarkdownBlock::Kind::listItem);
        blocks_[open_.back()].marker = itemMarker(*static_cast<MD_BLOCK_LI_DETAIL*>(detail));
        break;
      case MD_BLOCK_HR: append(block(MarkdownBlock::Kind::rule)); break;
      case MD_BLOCK_H:
        inlineKind_ = MarkdownBlock::Kind::heading;
        headingLevel_ = static_cast<int>(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
        break;
      case MD_BLOCK_CODE:
      case MD_BLOCK_HTML:  // not produced: raw HTML is switched off
        inCode_ = true;
        code_.clear();
        break;
      case MD_BLOCK_TABLE: push(MarkdownBlock::Kind::table); break;
      case MD_BLOCK_THEAD: inTableHead_ = true; break;
      case MD_BLOCK_TR: ++table_.rows; break;
      case MD_BLOCK_TH:
      case MD_BLOCK_TD: {
        inCell_ = true;
        if (table_.rows == 1) table_.columnAligns.push_back(cellAlign(static_cast<MD_BLOCK_TD_DETAIL*>(detail)->align));
        break;
      }
      default: break;  // document, paragraph, table body
    }
  }

  void leaveBlock(MD_BLOCKTYPE type) {
    switch (type) {
      case MD_BLOCK_QUOTE: pop(); break;
      case MD_BLOCK_TABLE:
        blocks_[open_.back()].table = table_.take();
        pop();
        break;
      case MD_BLOCK_UL:
      case MD_BLOCK_OL:
        lists_.pop_back();
        pop();
        break;
      case MD_BLOCK_LI:
        flushText();
        pop();
        break;
      case MD_BLOCK_P:
      case MD_BLOCK_H:
        flushText();
        inlineKind_ = MarkdownBlock::Kind::paragraph;
        break;
      case MD_BLOCK_CODE:
      case MD_BLOCK_HTML:
        inCode_ = false;
        if (code_.endsWith('\n')) code_.chop(1);
        append(block(MarkdownBlock::Kind::code, textOf(restoreCustomTags(QString::fromUtf8(code_), tags_))));
        break;
      case MD_BLOCK_THEAD: inTableHead_ = false; break;
      case MD_BLOCK_TR:
        if (inTableHead_) ++table_.headerRows;
        break;
      case MD_BLOCK_TH:
      case MD_BLOCK_TD:
        inCell_ = false;
        closeSpans();
        table_.addCell(text_);
        text_.resize(0);  // the room stays for the next text
        spans_.clear();
        break;
      default: break;
    }
  }

  void enterSpan(MD_SPANTYPE type, void* detail) {
    if (imageDepth_ > 0) {
      if (type == MD_SPAN_IMG) ++imageDepth_;
      return;
    }
    switch (type) {
      case MD_SPAN_IMG:
        imageDepth_ = 1;
        imageTarget_ = restoreCustomTags(attributeText(static_cast<MD_SPAN_IMG_DETAIL*>(detail)->src), tags_);
        altText_.clear();
        return;
      case MD_SPAN_A: openSpan(linkTag(static_cast<MD_SPAN_A_DETAIL*>(detail)->href), "a"); return;
      case MD_SPAN_EM: openSpan(QByteArrayLiteral("i"), "i"); return;
      case MD_SPAN_STRONG: openSpan(QByteArrayLiteral("b"), "b"); return;
      case MD_SPAN_DEL: openSpan(QByteArrayLiteral("s"), "s"); return;
      case MD_SPAN_U: openSpan(QByteArrayLiteral("u"), "u"); return;
      case MD_SPAN_CODE:
        ++codeSpanDepth_;
        openSpan(QByteArrayLiteral("code"), "code");
        return;
      default: return;
    }
  }

  void leaveSpan(MD_SPANTYPE type) {
    if (imageDepth_ > 0) {
      if (type == MD_SPAN_IMG && --imageDepth_ == 0) addImage();
      return;
    }
    if (type == MD_SPAN_CODE) --codeSpanDepth_;
    if (!spans_.empty() && isMarkupSpan(type)) {
      closeTag(spans_.back());
      spans_.pop_back();
    }
  }

  void text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size) {
    if (inCode_) {
      code_.append(text, static_cast<qsizetype>(size));
      return;
    }
    if (imageDepth_ > 0) {
      const QString part = QString::fromUtf8(text, static_cast<qsizetype>(size));
      altText_ += type == MD_TEXT_ENTITY ? decodeHtmlEntity(part) : restoreCustomTags(part, tags_);
      return;
    }
    switch (type) {
      case MD_TEXT_BR:
        text_ += "<br/>";
        hasText_ = true;
        return;
      case MD_TEXT_SOFTBR: text_ += ' '; return;
      case MD_TEXT_NULLCHAR:
        text_ += "\xEF\xBF\xBD";
        hasText_ = true;
        return;
      case MD_TEXT_ENTITY:
        text_ += decodeHtmlEntity(QString::fromUtf8(text, static_cast<qsizetype>(size))).toHtmlEscaped().toUtf8();
        hasText_ = true;
        return;
      default: break;
    }
    // Plain runs are copied whole; only markup characters and our placeholders stop the copy.
    MD_SIZE run = 0;
    const auto copyRun = [&](MD_SIZE end) {
      if (end <= run) return;
      text_.append(text + run, static_cast<qsizetype>(end - run));
      for (MD_SIZE k = run; k < end && !hasText_; ++k) hasText_ = text[k] != ' ' && text[k] != '\t' && text[k] != '\n';
    };
    for (MD_SIZE i = 0; i < size; ++i) {
      if (!kStops[static_cast<unsigned char>(text[i])]) continue;
      const char* escaped = nullptr;
      switch (text[i]) {
        case '<': escaped = "&lt;"; break;
        case '>': escaped = "&gt;"; break;
        case '&': escaped = "&amp;"; break;
        case '"': escaped = "&quot;"; break;
        case '\xEE':
        case '\xEF': {
          const std::optional<char32_t> character = threeByteCodePoint(text + i, size - i);
          const std::optional<qsizetype> tag = character ? customTagNumber(*character) : std::nullopt;
          if (!tag || *tag >= tags_.contents.size()) continue;
          copyRun(i);
          addTag(*tag);
          i += 2;
          run = i + 1;
          continue;
        }
        default: continue;
      }
      copyRun(i);
      text_ += escaped;
      hasText_ = true;
      run = i + 1;
    }
    copyRun(size);
  }

 private:
  struct OpenSpan {
    QByteArray open;
    const char* close;
  };
  // The open table (tables do not nest): its cells collect in room kept from table to table.
  struct OpenTable {
    std::vector<CellAlign> columnAligns;
    QString cells;
    std::vector<int> cellEnds;
    int rows = 0;
    int headerRows = 0;
    QStringDecoder utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};

    void addCell(QByteArrayView text) {
      const qsizetype at = cells.size();
      cells.resize(at + text.size());
      const QChar* end = utf8.appendToBuffer(cells.data() + at, text);
      cells.resize(end - cells.constData());
      cellEnds.push_back(static_cast<int>(cells.size()));
    }

    // The table made of the open one, in room of its size; the open one is then empty.
    std::shared_ptr<const MarkdownTable> take() {
      auto table = std::make_shared<const MarkdownTable>(
          MarkdownTable{columnAligns, QString(cells.constData(), cells.size()), cellEnds, headerRows});
      columnAligns.clear();
      cells.resize(0);
      cellEnds.clear();
      rows = headerRows = 0;
      return table;
    }
  };
  struct ListState {
    bool ordered;
    unsigned next;
    char delimiter;
  };

  static bool isMarkupSpan(MD_SPANTYPE type) {
    return type == MD_SPAN_A || type == MD_SPAN_EM || type == MD_SPAN_STRONG || type == MD_SPAN_DEL ||
           type == MD_SPAN_U || type == MD_SPAN_CODE;
  }

  models::Text textOf(const QString& text) { return texts_.fromUtf8(utf8View(text.toUtf8())); }

  models::Text itemMarker(const MD_BLOCK_LI_DETAIL& item) {
    if (item.is_task) return texts_.fromUtf8(item.task_mark == ' ' ? "☐" : "☑");
    ListState& list = lists_.back();
    if (!list.ordered) return texts_.fromUtf8("•");
    return texts_.fromUtf8(utf8View(QByteArray::number(list.next++) + list.delimiter));
  }

  // A custom tag: a widget of its own, except where text is shown verbatim or cannot be split.
  void addTag(qsizetype tag) {
    if (inCell_ || codeSpanDepth_ > 0) {
      text_ += tags_.sources[tag].toHtmlEscaped().toUtf8();
      hasText_ = true;
      return;
    }
    flushText();
    append(block(MarkdownBlock::Kind::widget, textOf(tags_.contents[tag])));
  }

  void push(MarkdownBlock::Kind kind) {
    flushText();
    open_.push_back(blocks_.size());
    append(block(kind));
  }

  void pop() {
    blocks_[open_.back()].size = static_cast<int>(blocks_.size() - open_.back());
    open_.pop_back();
  }

  void append(MarkdownBlock block) { blocks_.push_back(std::move(block)); }

  void openSpan(QByteArray open, const char* close) {
    spans_.push_back({std::move(open), close});
    openTag(spans_.back());
  }

  // The opening tag of a link, its target escaped as the author meant it.
  QByteArray linkTag(const MD_ATTRIBUTE& href) const {
    QByteArray tag;
    tag.reserve(href.size + 16);
    tag += "a href=\"";
    if (isPlainText(href)) {
      appendHtmlEscaped(QByteArrayView(href.text, href.size), tag);
    } else {
      appendHtmlEscaped(restoreCustomTags(attributeText(href), tags_).toUtf8(), tag);
    }
    tag += '"';
    return tag;
  }

  void openTag(const OpenSpan& span) {
    text_ += '<';
    text_ += span.open;
    text_ += '>';
  }
  void closeTag(const OpenSpan& span) {
    text_ += "</";
    text_ += span.close;
    text_ += '>';
  }

  void closeSpans() {
    for (auto it = spans_.rbegin(); it != spans_.rend(); ++it) closeTag(*it);
  }

  // Ends the text collected so far as a paragraph or heading; open spans continue in the next.
  void flushText() {
    if (inCell_) return;
    if (hasText_) {
      closeSpans();
      append(block(inlineKind_, texts_.fromUtf8(utf8View(trimmedUtf8(text_))),
                   inlineKind_ == MarkdownBlock::Kind::heading ? headingLevel_ : 0));
    }
    text_.resize(0);
    hasText_ = false;
    for (const OpenSpan& span : spans_) openTag(span);
  }

  void addImage() {
    MarkdownImage image = dispatchMarkdownImage(imageTarget_, altText_, assetExists_);
    if (inCell_) {
      text_ += altText_.toHtmlEscaped().toUtf8();
      hasText_ = true;
      return;
    }
    flushText();
    MarkdownBlock picture = block(MarkdownBlock::Kind::image);
    picture.image = std::make_shared<const MarkdownImage>(std::move(image));
    append(std::move(picture));
  }

  const TaggedSource& tags_;
  const AssetLookup& assetExists_;
  models::TextArena texts_;
  std::vector<MarkdownBlock> blocks_;
  std::vector<std::size_t> open_;
  std::vector<ListState> lists_;
  std::vector<OpenSpan> spans_;
  OpenTable table_;
  MarkdownBlock::Kind inlineKind_ = MarkdownBlock::Kind::paragraph;
  int headingLevel_ = 0;
  QByteArray text_;
  QByteArray code_;
  QString imageTarget_;
  QString altText_;
  int imageDepth_ = 0;
  int codeSpanDepth_ = 0;
  bool hasText_ = false;
  bool inCode_ = false;
  bool inCell_ = false;
  bool inTableHead_ = false;
};

BlockBuilder& builderOf(void* userdata) { return *static_cast<BlockBuilder*>(userdata); }

}  // namespace

namespace {

MarkdownDocument parseTaggedBlocks(const TaggedSource& tags, const AssetLookup& assetExists) {
  const QByteArray& utf8 = tags.text;
  BlockBuilder builder(tags, assetExists);
  MD_PARSER parser{};
  parser.abi_version = 0;
  parser.flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML;
  parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* userdata) {
    builderOf(userdata).enterBlock(type, detail);
    return 0;
  };
  parser.leave_block = [](MD_BLOCKTYPE type, void*, void* userdata) {
    builderOf(userdata).leaveBlock(type);
    return 0;
  };
  parser.enter_span = [](MD_SPANTYPE type, void* detail, void* userdata) {
    builderOf(userdata).enterSpan(type, detail);
    return 0;
  };
  parser.leave_span = [](MD_SPANTYPE type, void*, void* userdata) {
    builderOf(userdata).leaveSpan(type);
    return 0;
  };
  parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* userdata) {
    builderOf(userdata).text(type, text, size);
    return 0;
  };
  md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &builder);
  return builder.take();
}

}  // namespace

MarkdownDocument parseMarkdownBlocks(const QString& text, const AssetLookup& assetExists) {
  return parseTaggedBlocks(scanCustomTags(text.toUtf8()), assetExists);
}

MarkdownDocument buildMarkdownDocument(const QString& source, const PlaceholderLookup& placeholders,
                                       const AssetLookup& assetExists) {
  return parseTaggedBlocks(prepareMarkdownSource(source, placeholders), assetExists);
}
