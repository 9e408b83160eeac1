#pragma once

// The blocks that one document read copies its texts into: the runtime's readers and the
// Markdown parse include this header.

#include "text.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace models {

class TextArena {
 public:
  // `documentBytes` bounds what all texts of the document take together.
  explicit TextArena(std::size_t documentBytes) : left_(documentBytes) {}
  ~TextArena() { close(); }
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  // The text of `token`, a string value as it stands in a validated, padded document (see
  // copyJsonString); nothing when an escape is malformed.
  std::optional<Text> fromJsonString(std::string_view token);
  // A copy of `utf8`, which must be well-formed UTF-8.
  Text fromUtf8(std::string_view utf8);

 private:
  // Texts take the current block until one does not fit; a text of more than this gets a block
  // of its own. Blocks stay below malloc's threshold for mapping memory of their own, so a
  // read reuses what the last one freed rather than touching fresh pages.
  static constexpr std::size_t kBlockBytes = 64 * 1024 - 64;
  static constexpr std::size_t kOwnBlockBytes = kBlockBytes / 4;
  // A block is born with this many references, so that the texts handed out of it during the
  // read need no atomic count each: the block is counted once, when the arena leaves it.
  static constexpr std::intptr_t kReadBias = std::intptr_t{1} << 40;

  void close();
  Text::Block* roomFor(std::size_t bytes);

  Text::Block* block_ = nullptr;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  std::intptr_t handed_ = 0;  // texts out of the current block
  std::size_t left_;          // document bytes not yet given a block
};

}  // namespace models
