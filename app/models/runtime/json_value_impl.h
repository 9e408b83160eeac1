#pragma once

// The runtime's own view of a value being read: the parser's value plus the read state.
// Only the runtime's sources include this header.

#include "json_value.h"
#include "text_arena.h"

#include <simdjson.h>

#include <string>

namespace models {

// The state of one document read: the path to the current value, the nesting depth and the
// blocks its texts go to. The path's steps live on the stack of the loops that walk the objects
// and arrays, each pointing at the one around it, so that following the path costs a store per
// value.
class ReadContext {
 public:
  explicit ReadContext(std::size_t documentBytes) : texts(documentBytes) {}

  // A field's step holds no key (a null view) until its key is read.
  struct Step {
    const Step* outer;
    std::string_view key;
    size_t index;
    bool isIndex;
  };

  // Entering an object or array, whose loop owns `step`; fails past kMaxNestingDepth.
  void enter(Step& step) {
    if (++depth_ > kMaxNestingDepth) failDepth();
    step.outer = innermost_;
    innermost_ = &step;
  }
  void leave(const Step& step) {
    innermost_ = step.outer;
    --depth_;
  }
  std::string pathText() const;
  // The path of `key` in the object being read.
  std::string pathTextAt(std::string_view key) const;
  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void failAt(std::string_view key, std::string message) const;

  TextArena texts;

 private:
  [[noreturn]] void failDepth() const;
  static std::string pathThrough(const Step* innermost);

  const Step* innermost_ = nullptr;
  int depth_ = 0;
};

class JsonValue {
 public:
  JsonValue(simdjson::ondemand::value value, ReadContext& context) : value(value), context(context) {}
  simdjson::ondemand::value value;
  ReadContext& context;

  // The JSON kind; a malformed value fails the read.
  simdjson::ondemand::json_type type();
  template <class T>
  T get(simdjson::simdjson_result<T> result) {
    T out{};
    if (const auto error = std::move(result).get(out)) failParse(error);
    return out;
  }
  [[noreturn]] void failParse(simdjson::error_code error);
  [[noreturn]] void failKind(std::string_view expected);
};

const char* describe(simdjson::ondemand::json_type type);

}  // namespace models
