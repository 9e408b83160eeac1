#pragma once
// JSON from outside (an answer's body, a socket's frame) read with a nesting limit: a deeper
// document fails as it is read, before any code that walks it recursively (copying it,
// writing it out, destroying it) can run out of stack on it.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace morvik::net {

// Deeper than any document of the back-end's.
inline constexpr int kMaxJsonNesting = 128;

class JsonTooDeep : public std::runtime_error {
 public:
  explicit JsonTooDeep(int limit)
      : std::runtime_error("the JSON nests deeper than " + std::to_string(limit) + " levels") {}
};

// Throws nlohmann::json::parse_error for malformed text and JsonTooDeep past the limit.
template <class JsonType, class Input>
JsonType parseBoundedJson(Input&& input, int limit = kMaxJsonNesting) {
  const auto tooDeep = [limit](int depth, typename JsonType::parse_event_t, JsonType&) {
    if (depth > limit) throw JsonTooDeep(limit);
    return true;
  };
  return JsonType::parse(std::forward<Input>(input), tooDeep);
}

}  // namespace morvik::net
