#pragma once

// The runtime's own view of a value being read: the parser's value plus the read state.
// Only the runtime's sources include this header.

#include "json_value.h"

#include <simdjson.h>

#include <string>
#include <vector>

namespace models {

// The state of one document read: the path to the current value and the nesting depth.
class ReadContext {
 public:
  void pushKey(std::string_view key) { path_.push_back({key, 0, false}); }
  void pushIndex(size_t index) { path_.push_back({{}, index, true}); }
  void pop() { path_.pop_back(); }
  // Entering an object or array; fails past kMaxNestingDepth.
  void enter();
  void leave() { --depth_; }
  std::string pathText() const;
  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void failAt(std::string_view key, std::string message) const;

 private:
  struct Segment {
    std::string_view key;
    size_t index;
    bool isIndex;
  };
  std::vector<Segment> path_;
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
