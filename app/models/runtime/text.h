#pragma once

#include <QAnyStringView>
#include <QDebug>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUtf8StringView>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <string_view>

namespace models {

class TextArena;

// A text field of a model record: UTF-8 in a shared, reference-counted block. The texts of a
// document read are copied into a few blocks of the read (one heap block per run of texts
// rather than one per text, a byte per ASCII letter rather than two); a text set by code gets
// a block of its own. Copies share the block, and a block lives as long as any text in it, so a
// text outlives the record and the document it came from. Code that wants a QString gets one
// (converted on each call); comparisons and emptiness need no conversion.
class Text {
 public:
  Text() noexcept = default;
  explicit Text(QStringView text);
  explicit Text(const QString& text) : Text(QStringView(text)) {}
  explicit Text(QLatin1StringView text);
  // `utf8` must be well-formed UTF-8.
  static Text fromUtf8(std::string_view utf8);

  Text(const Text& other) noexcept : block_(other.block_), offset_(other.offset_), size_(other.size_) { retain(); }
  Text(Text&& other) noexcept : block_(other.block_), offset_(other.offset_), size_(other.size_) {
    other.block_ = nullptr;
    other.size_ = 0;
  }
  Text& operator=(const Text& other) noexcept {
    Text(other).swap(*this);
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    Text(std::move(other)).swap(*this);
    return *this;
  }
  Text& operator=(QStringView text) { return *this = Text(text); }
  Text& operator=(const QString& text) { return *this = Text(QStringView(text)); }
  Text& operator=(QLatin1StringView text) { return *this = Text(text); }
  ~Text() { release(); }

  void swap(Text& other) noexcept {
    std::swap(block_, other.block_);
    std::swap(offset_, other.offset_);
    std::swap(size_, other.size_);
  }

  // The text as QString; an empty text gives the null QString.
  QString toString() const { return size_ ? QString::fromUtf8(data(), size_) : QString(); }
  operator QString() const { return toString(); }
  // As a QString, for the item models and property maps that hand texts to QML.
  operator QVariant() const { return toString(); }

  // Appends the text to `out`, converted, without a QString of its own.
  void appendTo(QString& out) const;
  std::string_view utf8() const { return {data(), size_}; }
  QUtf8StringView view() const { return QUtf8StringView(data(), size_); }
  bool isEmpty() const { return size_ == 0; }
  void clear() { Text().swap(*this); }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.utf8() == b.utf8(); }
  friend bool operator==(const Text& a, QStringView b) noexcept { return equal(a, b); }
  friend bool operator==(const Text& a, const QString& b) noexcept { return equal(a, b); }
  friend bool operator==(const Text& a, QLatin1StringView b) noexcept { return equal(a, b); }
  friend bool operator==(const Text& a, const char* utf8) noexcept { return a.utf8() == std::string_view(utf8); }
  friend bool operator==(const Text& a, const char16_t* b) noexcept { return equal(a, QStringView(b)); }

 private:
  friend class TextArena;
  struct Block {
    std::atomic<std::intptr_t> refs;
    char* bytes() { return reinterpret_cast<char*>(this + 1); }
  };
  // A text in `block`, whose reference the caller has already counted.
  Text(Block* block, std::uint32_t offset, std::uint32_t size) noexcept : block_(block), offset_(offset), size_(size) {}

  static Block* allocate(std::size_t bytes, std::intptr_t refs);
  static void free(Block* block);
  static bool equal(const Text& a, QAnyStringView b) noexcept { return QAnyStringView::equal(a.view(), b); }

  const char* data() const { return block_ ? block_->bytes() + offset_ : ""; }
  void retain() const noexcept {
    if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  void release() noexcept {
    if (block_ && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) free(block_);
  }

  Block* block_ = nullptr;
  std::uint32_t offset_ = 0;
  std::uint32_t size_ = 0;
};

}  // namespace models

// A block pointer, an offset and a size: moved as bytes.
Q_DECLARE_TYPEINFO(models::Text, Q_RELOCATABLE_TYPE);

namespace models {

inline QDebug operator<<(QDebug debug, const Text& text) { return debug << text.toString(); }

// A list-of-texts field: its items are Texts, and it converts to QStringList where one is expected.
class TextList : public QList<Text> {
 public:
  using QList<Text>::QList;
  explicit TextList(const QStringList& texts);
  TextList& operator=(const QStringList& texts) { return *this = TextList(texts); }

  QStringList toStringList() const;
  operator QStringList() const { return toStringList(); }
  operator QVariant() const { return toStringList(); }
  QString join(QStringView separator) const { return toStringList().join(separator); }
};

}  // namespace models
