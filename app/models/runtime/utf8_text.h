#pragma once

// Text of the document being read as QString, in one pass into a string sized once.

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace models {

// `utf8` holds no escapes (a key as the parser gives it); a malformed sequence gives U+FFFD
// rather than reading past it.
QString textFromUtf8(std::string_view utf8);
// The same decoding to `dst`, which has room for a UTF-16 unit per byte; returns the end of what
// it wrote.
char16_t* decodeUtf8(std::string_view utf8, char16_t* dst);

// `token` is a string value as it stands in a validated document (so its UTF-8 is well formed),
// from its opening quote up to the next token (the document is padded past it, and its quotes
// are where they belong). Escapes are resolved on the way; nothing when an escape is malformed.
std::optional<QString> textFromJsonString(std::string_view token);

// The bytes past its text that copyJsonString may write.
inline constexpr std::size_t kCopySlack = 16;

// The text of `token` (as textFromJsonString takes it) copied to `dst` as UTF-8, escapes
// resolved; `dst` has room for the token's bytes after its opening quote plus kCopySlack.
// Returns the end of the text, or nullptr when an escape is malformed.
char* copyJsonString(std::string_view token, char* dst);

}  // namespace models
