/*
 * Changes one fuzz input at random, keeping its layout of a reader selector followed by a
 * document. mutateInput takes the input apart, sometimes picks another reader, and prefers a
 * change to the JSON tree; documents that do not parse or nest too deeply get a change to their
 * bytes instead. Tree changes delete, add or replace a value, and replacements are spliced in as
 * text so that they may be JSON the library could not hold. All randomness comes from the caller's
 * generator.
 */
#include "model_fuzz_mutator.h"

#include "model_fuzz_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace models::fuzz {

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

// Values of every kind, and the ones readers must refuse or bound.
constexpr std::array<std::string_view, 34> kValues{
    "null", "true", "false", "0", "-1", "3.0", "2.5", "-2.9", "1e3", "\"\"", "\"x\"", "\"3\"", "[]", "{}", "[{}]",
    "[null]", "[1,\"a\"]", "{\"a\":null}", "\"2024-05-01T10:00:00Z\"", "\"2024-05-01\"", "\"01.05.2024\"",
    "\"+275760-09-13T00:00:00Z\"", "\"\\ud800\"", "\"\\u0000\"", "\"a\\\\b\\\"c\"", "\"\\u00e4\\u20ac\"",
    // 64-bit limits and past them.
    "9223372036854775807", "-9223372036854775808", "9223372036854775808", "-9223372036854775809",
    "18446744073709551616", "123456789012345678901234567890", "9.3e18", "1e400"};

// Numbers at or past the edges: 9.2233720368547758e18 rounds to 2^63, one more than a signed
// 64-bit integer holds, 1e400 overflows a double, and 4.9e-324 rounds to the smallest positive
// one.
constexpr std::array<std::string_view, 8> kNumbers{"9223372036854775808", "-9223372036854775809", "1e19",
                                                  "-9.3e18", "9.2233720368547758e18", "1e400", "-1e400",
                                                  "4.9e-324"};

// Stands in for a value until its replacement text is put there. It has no character that JSON
// escapes, so it is written out exactly as it is and can be found again.
constexpr std::string_view kSplice = "@@model-fuzz-splice@@";
constexpr std::size_t kMaxStructuralDepth = 3000;

// The deepest nesting of brackets outside strings.
std::size_t nestingOf(std::string_view document) {
  // A plain scan without recursion, so depth costs no stack, and it accepts text that is not JSON.
  // A backslash skips the next character, so an escaped quote does not end a string, and surplus
  // closing brackets are ignored. [{"a":"[["}] gives 2.
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < document.size(); ++i) {
    const char c = document[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Compact output. The replace handler substitutes bytes that are not valid UTF-8, where the
// default one would throw.
std::string text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::size_t below(std::mt19937_64& random, std::size_t n) {
  // Draws from 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the largest
  // size_t.
  return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

template <std::size_t N>
std::string_view pick(std::mt19937_64& random, const std::array<std::string_view, N>& values) {
  return values[below(random, N)];
}

void collect(const Json& node, const Pointer& at, std::vector<Pointer>& out) {
  // Caps the list at 4096 places, which bounds the work on wide documents. The root is added
  // first, so the list is not empty and callers may draw from it directly.
  if (out.size() >= 4096) return;
  out.push_back(at);
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) collect(value, at / key, out);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) collect(node[i], at / i, out);
  }
}

std::string deepNest(std::string_view inner, std::size_t depth, bool objects) {
  std::string out;
  // Depth 2 around 1 gives [[1]], or {"edges":{"edges":1}} with objects.
  for (std::size_t i = 0; i < depth; ++i) out += objects ? "{\"edges\":" : "[";
  out += inner;
  for (std::size_t i = 0; i < depth; ++i) out += objects ? "}" : "]";
  return out;
}

std::string hugeMap(std::mt19937_64& random) {
  static constexpr std::array<std::size_t, 4> kSizes{64, 1000, 10000, 30000};
  const std::size_t size = kSizes[below(random, kSizes.size())];
  // Sometimes few distinct keys, so most entries replace earlier ones.
  const std::size_t distinct = below(random, 4) == 0 ? 1 + below(random, 16) : size;
  const bool numericKeys = below(random, 3) == 0;
  const std::string_view value = below(random, 4) == 0 ? pick(random, kValues) : std::string_view("\"v\"");
  std::string out = "{";
  // Keys repeat through the modulo: with 3 distinct keys, entries 0 to 3 are named k0, k1, k2 and
  // k0. The map is written as text because a Json object would merge the repeats.
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ',';
    out += '"';
    out += numericKeys ? std::to_string(i % distinct) : "k" + std::to_string(i % distinct);
    out += "\":";
    out += value;
  }
  out += '}';
  return out;
}

// An object's members with one of them repeated, the repeat holding the same or another value.
std::string withDuplicateKey(const Json& object, std::mt19937_64& random) {
  std::string out = "{";
  std::string repeat;
  // The object must have a member, or there would be nothing to repeat; replacementFor checks
  // that. {"a":1,"b":2} with the first chosen becomes {"a":1,"b":2,"a":1}, or ends in another
  // value for a.
  const std::size_t chosen = below(random, object.size());
  std::size_t i = 0;
  for (const auto& [key, value] : object.items()) {
    const std::string member = text(Json(key)) + ":" + text(value);
    if (i) out += ',';
    out += member;
    if (i++ == chosen)
      repeat = below(random, 2) == 0 ? member : text(Json(key)) + ":" + std::string(pick(random, kValues));
  }
  return out + "," + repeat + "}";
}

// The replacement text of one value of the document.
std::string replacementFor(const Json& node, const std::vector<Pointer>& nodes, const Json& root,
                           std::mt19937_64& random) {
  // Seven equal chances, of which 5 and 6 fall to the default, so plain values from kValues come
  // up more often than the other kinds.
  switch (below(random, 7)) {
    case 0:
      return std::string(pick(random, kNumbers));
    case 1: {
      static constexpr std::array<std::size_t, 5> kDepths{100, 255, 256, 257, 1000};
      return deepNest(text(node), kDepths[below(random, kDepths.size())], below(random, 2) == 0);
    }
    case 2:
      return hugeMap(random);
    case 3:
      if (node.is_object() && !node.empty()) return withDuplicateKey(node, random);
      return std::string(pick(random, kValues));
    case 4:
      // Copies a value from elsewhere in the same document, which can put a well-formed value of
      // the wrong type in this place.
      return text(root.at(nodes[below(random, nodes.size())]));
    default:
      return std::string(pick(random, kValues));
  }
}

bool mutateStructure(std::string& document, std::mt19937_64& random) {
  Json root = Json::parse(document, nullptr, false);
  // With exceptions turned off, text that does not parse gives a discarded value. Returning false
  // leaves the document untouched and lets the caller change bytes instead.
  if (root.is_discarded()) return false;
  std::vector<Pointer> nodes;
  collect(root, Pointer(), nodes);
  const Pointer& at = nodes[below(random, nodes.size())];

  // A value goes, or an object gains a key of the document.
  if (below(random, 6) == 0 && !at.empty()) {
    // The root has no parent, hence the test for an empty pointer above. The pointer's last part
    // is a string, so for an array "2" has to be turned into the index 2.
    Json& parent = root.at(at.parent_pointer());
    if (parent.is_object())
      parent.erase(at.back());
    else if (parent.is_array())
      parent.erase(parent.begin() + static_cast<std::ptrdiff_t>(std::stoul(at.back())));
    document = text(root);
    return true;
  }
  if (below(random, 6) == 0 && root.at(at).is_object()) {
    const Pointer& other = nodes[below(random, nodes.size())];
    // The library builds no value of a lone surrogate; that one goes in as text elsewhere.
    Json value = Json::parse(std::string(pick(random, kValues)), nullptr, false);
    // Values that do not parse are dropped here, and the root has no key to lend; in both cases
    // control goes on to the replacement below.
    if (!other.empty() && !value.is_discarded()) {
      root.at(at)[other.back()] = std::move(value);
      document = text(root);
      return true;
    }
  }
  // Made before the marker overwrites the place, because it may be built from the old value or
  // from others in the tree.
  const std::string replacement = replacementFor(root.at(at), nodes, root, random);
  if (at.empty()) {
    document = replacement;
    return true;
  }
  // The marker is written into the tree, the tree into text, and the quoted marker then gives way
  // to the replacement. {"a":1} can so become {"a":1e400} or gain duplicate keys, which would be
  // lost or refused if they had to pass through Json.
  root.at(at) = std::string(kSplice);
  document = text(root);
  const std::string quoted = "\"" + std::string(kSplice) + "\"";
  document.replace(document.find(quoted), quoted.size(), replacement);
  return true;
}

void mutateBytes(std::string& document, std::mt19937_64& random) {
  // The position may be one past the last byte, so insertions can append; flipping and erasing
  // there change nothing.
  const std::size_t at = below(random, document.size() + 1);
  switch (below(random, 5)) {
    case 0:
      if (at < document.size()) document[at] = static_cast<char>(document[at] ^ (1 << below(random, 8)));
      break;
    case 1:
      document.insert(at, pick(random, kValues));
      break;
    case 2:
      document.erase(at, 1 + below(random, 16));
      break;
    case 3: {
      const std::string copy = document.substr(at, 1 + below(random, 64));
      document.insert(below(random, document.size() + 1), copy);
      break;
    }
    default:
      // The bound of 8 is the number of characters in the literal and has to change with it.
      document.insert(at, 1, "{}[]\",:\\"[below(random, 8)]);
      break;
  }
}

}  // namespace

void mutateInput(std::string& input, std::mt19937_64& random, std::size_t maxSize) {
  // A copy, since documentOf returns a view into input, which is overwritten at the end.
  std::string document(documentOf(input));
  std::size_t entry = entryIndexOfInput(input);
  if (below(random, 8) == 0) entry = below(random, fuzzEntries().size());

  const std::string original = document;
  // The JSON library parses and writes recursively: past some depth only bytes change.
  const bool structural = below(random, 5) != 0 && nestingOf(document) < kMaxStructuralDepth;
  // Four times in five the tree is tried first, if the nesting allows it; a failed parse falls
  // through to the bytes.
  if (!structural || !mutateStructure(document, random)) mutateBytes(document, random);
  // The selector's two bytes count towards the limit: a maxSize of 4096 leaves 4094 for the
  // document. A result that is too long is dropped for the original, while a newly picked reader
  // is kept.
  if (document.size() + kSelectorBytes > maxSize) document = original;
  input = makeInput(entry, document);
}

}  // namespace models::fuzz
