/*
 * Copies UTF-8 and JSON string tokens into reference-counted blocks, and converts the resulting
 * texts to UTF-16. A TextArena packs many texts into its current block through roomFor, which
 * closes that block and starts another when the next text does not fit. The arena tallies the
 * texts it hands out in handed_ without touching the atomic count; close settles that tally, so it
 * has to run before block_ is replaced.
 */
#include "text.h"

#include "text_arena.h"
#include "utf8_text.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace models {

Text::Block* Text::allocate(std::size_t bytes, std::intptr_t refs) {
  void* memory = std::malloc(sizeof(Block) + bytes);
  if (!memory) throw std::bad_alloc();
  return new (memory) Block{refs};
}

// The block was built by placement new in malloc's memory, so it is destroyed by hand and given to
// std::free; delete would not match.
void Text::free(Block* block) {
  block->~Block();
  std::free(block);
}

Text Text::fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  Block* block = allocate(utf8.size(), 1);
  std::memcpy(block->bytes(), utf8.data(), utf8.size());
  return Text(block, 0, static_cast<std::uint32_t>(utf8.size()));
}

Text::Text(QStringView text) {
  if (text.isEmpty()) return;
  const QByteArray utf8 = text.toUtf8();
  *this = fromUtf8({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

Text::Text(QLatin1StringView text) : Text(QString(text)) {}

void Text::appendTo(QString& out) const {
  std::string_view bytes = utf8();
  // As toString converts it: a leading byte order mark is dropped.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.empty()) return;
  const qsizetype at = out.size();
  out.resize(at + qsizetype(bytes.size()));  // never more UTF-16 units than UTF-8 bytes
  auto* const begin = reinterpret_cast<char16_t*>(out.data());
  // The length runs from the start of `out`, so the text already there stays: a 3-byte euro sign
  // appended at 5 grows `out` to 8, decodes to one unit and cuts it back to 6.
  out.truncate(decodeUtf8(bytes, begin + at) - begin);
}

TextList::TextList(const QStringList& texts) {
  reserve(texts.size());
  for (const QString& text : texts) append(Text(text));
}

QStringList TextList::toStringList() const {
  QStringList out;
  out.reserve(size());
  for (const Text& text : *this) out.append(text.toString());
  return out;
}

void TextArena::close() {
  if (!block_) return;
  // Trades the bias for the texts handed out, leaving the count of those still alive. With 3
  // handed out and all 3 gone, the old count is kReadBias - 3 and the new one 0, so no text
  // remains to free the block.
  if (block_->refs.fetch_add(handed_ - kReadBias, std::memory_order_acq_rel) == kReadBias - handed_)
    Text::free(block_);
  block_ = nullptr;
}

Text::Block* TextArena::roomFor(std::size_t bytes) {
  if (bytes > kOwnBlockBytes) return nullptr;
  if (block_ && capacity_ - used_ >= bytes) return block_;
  close();
  // The document's remaining bytes bound its remaining texts: a small document gets a small block.
  capacity_ = std::max(bytes, std::min(kBlockBytes, left_ + kCopySlack));
  // Clamped because the capacity can exceed what is left, and the unsigned difference would wrap.
  left_ -= std::min(left_, capacity_);
  block_ = Text::allocate(capacity_, kReadBias);
  used_ = 0;
  handed_ = 0;
  return block_;
}

std::optional<Text> TextArena::fromJsonString(std::string_view token) {
  // The text takes at most the bytes after the opening quote; the copy may write its slack past them.
  const std::size_t bound = token.size() - 1 + kCopySlack;
  if (Text::Block* block = roomFor(bound)) {
    char* const start = block->bytes() + used_;
    char* const end = copyJsonString(token, start);
    if (!end) return std::nullopt;
    const auto size = static_cast<std::uint32_t>(end - start);
    // An empty text holds no block, so counting it in handed_ would keep the block from ever
    // reaching 0.
    if (size == 0) return Text();
    const auto offset = static_cast<std::uint32_t>(used_);
    // Only the decoded bytes are taken; the next text overwrites the slack.
    used_ += size;
    ++handed_;
    return Text(block, offset, size);
  }
  Text::Block* own = Text::allocate(bound, 1);
  char* const end = copyJsonString(token, own->bytes());
  if (!end || end == own->bytes()) {
    Text::free(own);
    if (!end) return std::nullopt;
    return Text();
  }
  return Text(own, 0, static_cast<std::uint32_t>(end - own->bytes()));
}

Text TextArena::fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  Text::Block* block = roomFor(utf8.size());
  if (!block) return Text::fromUtf8(utf8);
  std::memcpy(block->bytes() + used_, utf8.data(), utf8.size());
  const auto offset = static_cast<std::uint32_t>(used_);
  used_ += utf8.size();
  ++handed_;
  return Text(block, offset, static_cast<std::uint32_t>(utf8.size()));
}

}  // namespace models
