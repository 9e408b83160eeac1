// Walking a document: objects, arrays, paths, depth and the whole-document entry point.
#include "json_value_impl.h"
#include "model_logging.h"
#include "model_read_error.h"
#include "read_buffers_impl.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace models {

namespace {

// Chooses between the .key and the quoted form in a path; an empty key takes the quoted one.
bool isPlainKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

}  // namespace

void ReadContext::failDepth() const {
  fail("nesting deeper than " + std::to_string(kMaxNestingDepth) + " levels");
}

// The steps link from the inside out, so they are gathered first and then written in reverse,
// giving for instance $.items[2].name.
std::string ReadContext::pathThrough(const Step* innermost) {
  std::vector<const Step*> steps;
  for (const Step* step = innermost; step; step = step->outer) steps.push_back(step);
  std::string out = "$";
  for (auto at = steps.rbegin(); at != steps.rend(); ++at) {
    const Step& step = **at;
    if (step.isIndex) {
      out += '[' + std::to_string(step.index) + ']';
    } else if (step.key.data() == nullptr) {
      // The test is on the pointer, not the length, so an empty key that was read still shows as
      // [""].
      continue;  // an object whose current key is not read yet
    } else if (isPlainKey(step.key)) {
      out += '.';
      out += step.key;
    } else {
      out += "[\"";
      out += step.key;
      out += "\"]";
    }
  }
  return out;
}

std::string ReadContext::pathText() const { return pathThrough(innermost_); }

// Hangs a temporary step under the innermost one. Call it once the loop over the object has left
// its own step; inside that loop the key would appear beneath the current field.
std::string ReadContext::pathTextAt(std::string_view key) const {
  const Step step{innermost_, key, 0, false};
  return pathThrough(&step);
}

// The path becomes text before the throw, because its steps live in stack frames that unwinding
// destroys.
void ReadContext::fail(std::string message) const { throw ModelReadError(pathText(), std::move(message)); }

void ReadContext::failAt(std::string_view key, std::string message) const {
  throw ModelReadError(pathTextAt(key), std::move(message));
}

const char* describe(simdjson::ondemand::json_type type) {
  using simdjson::ondemand::json_type;
  switch (type) {
    case json_type::array:
      return "an array";
    case json_type::object:
      return "an object";
    case json_type::number:
      return "a number";
    case json_type::string:
      return "a string";
    case json_type::boolean:
      return "a boolean";
    case json_type::null:
      return "null";
  }
  return "an unknown value";
}

simdjson::ondemand::json_type JsonValue::type() { return get(value.type()); }

void JsonValue::failParse(simdjson::error_code error) {
  context.fail(std::string("malformed JSON (") + simdjson::error_message(error) + ")");
}

// A malformed value makes type() throw first, so the syntax error is then reported instead of the
// wrong kind.
void JsonValue::failKind(std::string_view expected) {
  context.fail("expected " + std::string(expected) + ", found " + describe(type()));
}

// Only looks at the kind, so the value can still be read afterwards.
bool isNull(JsonValue& value) { return value.type() == simdjson::ondemand::json_type::null; }

void failMissing(JsonValue& object, std::string_view key) { object.context.failAt(key, "required record is missing"); }

void warnMissing(JsonValue& object, std::string_view key, const char* message) {
  qCWarning(lcModels, "%s is missing or null: %s", object.context.pathTextAt(key).c_str(), message);
}

namespace {

// A key as it stands in the document when it holds no escape (the common case, no copy),
// else unescaped. The document is validated, so its closing quote is there, and padded, so
// that it may be looked for sixteen bytes at a time.
std::string_view keyOf(JsonValue& json, simdjson::ondemand::field& field) {
  const char* const start = field.key().raw();
  const char* end = start;
#if defined(__SSE2__)
  for (;;) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end));
    const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\')))));
    if (stops != 0) {
      // The lowest set bit marks the first quote or backslash: for the key id the quote is at byte
      // 2, so end moves by 2.
      end += __builtin_ctz(stops);
      break;
    }
    end += 16;
  }
#else
  while (*end != '"' && *end != '\\') ++end;
#endif
  // An escaped quote cannot pass for the end of the key, since the backslash before it stops the
  // search first.
  if (*end == '"') return {start, static_cast<size_t>(end - start)};
  return json.get(field.unescaped_key());
}

}  // namespace

// The kind is checked before the step is entered, so a mismatch is reported at the path of the
// value itself. An exception from the visitor skips leave, so the context must not be used for
// another path after a failure.
void forEachFieldOf(JsonValue& json, FieldVisitor visit, void* visitor) {
  simdjson::ondemand::object object;
  if (json.value.get_object().get(object) != simdjson::SUCCESS) json.failKind("an object");
  ReadContext& context = json.context;
  ReadContext::Step step{nullptr, {}, 0, false};
  context.enter(step);
  for (auto result : object) {
    // Drops the previous key, so that an error in reading the next field is not reported under the
    // field before it.
    step.key = {};
    simdjson::ondemand::field field = json.get(std::move(result));
    step.key = keyOf(json, field);
    JsonValue value(field.value(), context);
    // The visitor may leave a value unread; the parser skips it when the loop advances.
    visit(visitor, step.key, value);
  }
  context.leave(step);
}

void forEachItemOf(JsonValue& json, ItemVisitor visit, void* visitor) {
  simdjson::ondemand::array array;
  if (json.value.get_array().get(array) != simdjson::SUCCESS) json.failKind("an array");
  ReadContext& context = json.context;
  ReadContext::Step step{nullptr, {}, 0, true};
  context.enter(step);
  for (auto result : array) {
    JsonValue item(json.get(std::move(result)), context);
    visit(visitor, item);
    // Advances only after the visit, so a failure inside the first item is reported at [0], and
    // one in fetching the next item at [1].
    ++step.index;
  }
  context.leave(step);
}

// The buffers are declared first and so outlive the document and the values that point into them.
// Parsing is lazy: errors deeper in the text surface while the reader runs, not at iterate.
void readDocumentWith(JsonText text, DocumentReader read, void* reader) {
  ReadBuffersLease buffers(text);
  ReadContext context(static_cast<std::size_t>(text.bytes().size()));
  const auto fail = [&](simdjson::error_code error) {
    context.fail(std::string("malformed JSON (") + simdjson::error_message(error) + ")");
  };
  simdjson::ondemand::document document;
  if (const auto error = buffers.parser().iterate(buffers.input()).get(document)) fail(error);
  simdjson::ondemand::json_type type;
  if (const auto error = document.type().get(type)) fail(error);
  // Must come before get_value, which simdjson refuses for a scalar root.
  if (type != simdjson::ondemand::json_type::object && type != simdjson::ondemand::json_type::array)
    context.fail(std::string("expected an object or an array, found ") + describe(type));
  simdjson::ondemand::value root;
  if (const auto error = document.get_value().get(root)) fail(error);
  JsonValue value(root, context);
  read(reader, value);
  // A location still inside the input means something follows the root value.
  const char* rest = nullptr;
  // The reader has to consume the root, since a root left unread also leaves the location inside
  // the input and fails here.
  if (document.current_location().get(rest) == simdjson::SUCCESS) context.fail("unexpected content after the document");
}

}  // namespace models
